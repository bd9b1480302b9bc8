/*
 * Plays the stage in which meat and other ingredients are mixed in a bowl and shaped into two
 * patties. decodeStep() starts the action of the current step. Some steps have a case of their
 * own; the others are worked out from their number with the tables kIngredients and kPasses, so
 * the constants cannot be renumbered freely.
 */
#include "recipes/burger/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kTakePork{220};
constexpr GAME_STEP kTakePepper{221};
// Each ingredient takes two numbers, of which only the first has a name: pepper has 221 and 222,
// starch 223 and 224. The gaps must stay free.
constexpr GAME_STEP kTakeStarch{223};
constexpr GAME_STEP kTakeSpatula{225};
constexpr GAME_STEP kMix{226};
constexpr GAME_STEP kTakeEgg{227};
constexpr GAME_STEP kCrackEgg{228};
constexpr GAME_STEP kTakeOnion{229};
constexpr GAME_STEP kTakeCrumbs{231};
constexpr GAME_STEP kTakeMilk{233};
constexpr GAME_STEP kTakeSpatulaAgain{235};
constexpr GAME_STEP kMixAgain{236};
constexpr GAME_STEP kHandsCome{237};
constexpr GAME_STEP kFirstHandful{238};
// Four passes of two steps each lie between: 239 to 246 follow the first handful.
constexpr GAME_STEP kFirstPattyLeaves{247};
// Its passes take 249 to 256, and the last one moves on to 257.
constexpr GAME_STEP kSecondHandful{248};

// Keeps the sum a GAME_STEP, so that `step + 1` can be handed on as the next step.
constexpr GAME_STEP operator+(GAME_STEP step, int count) {
  return GAME_STEP{static_cast<int>(step) + count};
}

/// It is taken in one step and goes in during the next. `name` is that of its node on the tray and of its clip.
struct Ingredient {
  GAME_STEP take;
  std::string name;
  std::string picture;  ///< Empty to drag a copy.
  Nodes inBowl;
  const char* sound;
  float seconds;
};
// Rows are found by `take`, so their order is free, but no two may claim the same step.
const Ingredient kIngredients[] = {
    {kTakePepper, "hujiao", "", "wan/hujiao", kSprinkleSound, 1},
    {kTakeStarch, "doufen", "VX/CF/hanbaopai/doukoufen_2.png", "wan/doufen", kSprinkleSound, 1},
    {kTakeOnion, "yangcong", "", {"wan/yangcong1", "wan/yangcong2"}, kSprinkleSound, 0.67f},
    {kTakeCrumbs, "mianbao", "", "wan/mianbao", kSprinkleSound, 0.84f},
    {kTakeMilk, "niunai", "VX/CF/hanbaopai/niunai_1.png", "wan/niunai", kPourSound, 1},
};

/// A patty goes from hand to hand four times after its handful: a step for the tap, and one for the throw.
struct Pass {
  const char* from;
  const char* to;
  const char* clip;
};
// Each row starts where the one before it ended, and the last ends at zuo3, the node that
// kFirstPattyLeaves sends off.
constexpr Pass kPasses[] = {
    {"shou/rou/zuo1", "shou/rou/you1", "zuoshou1"},
    {"shou/rou/you1", "shou/rou/zuo2", "youshou1"},
    {"shou/rou/zuo2", "shou/rou/you2", "zuoshou2"},
    {"shou/rou/you2", "shou/rou/zuo3", "youshou2"},
};

constexpr const char* kSlapSound = "VX/CF/hanbaopai/qierou.mp3";

std::string clipFile(const std::string& name) {
  return "vx_csb/CF_hanbao_2_" + name + "_animate.csb";
}

}  // namespace

void HanBao2View::onRun() {
  loadUI("vx_csb/CF_hanbao_2.csb");
  conceal({"wan/!wan", "jindu", "shou", "shou/rou/*"});
  goOnAfter(kAfterSwap, kTakePork);
}

void HanBao2View::decodeStep() {
  switch (step) {
    case kTakePork:
      return askToOpen<HanBaoJiaoRouView>({.item = "cailiao/zhurou", .target = "wan", .drag = {.scale = 0.8f}},
                                          kTakePepper);
    case kTakePepper:
      // The pork lands as the pepper is asked for, which is why this ingredient step has a case of
      // its own.
      dropIn("wan/rou");
      return addIngredient();
    case kTakeSpatula:
      return askForSpatula(kMix);
    case kMix:
      return mix({"wan/rou", "wan/hujiao", "wan/doufen"}, "jiaoban1", kTakeEgg);
    case kTakeEgg:
      return askToBring({.item = "cailiao/jidan", .target = "wan", .hint = Hint::DragHand, .next = kCrackEgg});
    case kCrackEgg:
      return crackEgg();
    case kTakeSpatulaAgain:
      return askForSpatula(kMixAgain);
    case kMixAgain:
      return mix("wan/!wan", "jiaoban2", kHandsCome);
    case kHandsCome:
      sounds().playAddTool();
      // The second argument lies one reference height below the place of the hands in the layout.
      return slideIn("shou", ui("shou").position() - Vec2{0, kReferenceSize.height}, 1, kFirstHandful);
    case kFirstHandful:
      // The two handfuls share the mixture: this one shrinks it from 1 to 0.7, the second from 0.7
      // to 0.
      return askForHandful(1, 0.7f);
    case kFirstPattyLeaves:
      sounds().playAddTool();
      return sendOff(ui("shou/rou/zuo3"), kOneScreenRight, 1, kSecondHandful);
    case kSecondHandful:
      return askForHandful(0.7f, 0);
    case STEP_HANBAO_END2:
      return finishStage();
    default:
      // For example, 224 goes to addIngredient() and 239 to shapePatty().
      return step < kHandsCome ? addIngredient() : shapePatty();
  }
}

void HanBao2View::addIngredient() {
  for (const auto& [take, name, picture, inBowl, sound, seconds] : kIngredients) {
    Node& item = ui("cailiao").at(name);
    if (step == take) {
      return askToBring({.item = item,
                         .target = "wan",
                         .hint = Hint::DragHand,
                         .drag = {.file = picture},
                         .empties = item.children(),
                         .next = step + 1});
    }
    // At step 224 the starch row, with take 223, gets past this line; its clip plays and moves on
    // to 225, kTakeSpatula.
    if (step != take + 1) continue;
    return playClip({.file = clipFile(name),
                     .covers = "wan",
                     .adds = inBowl,
                     .returns = item,
                     .loopSound = sound,
                     .seconds = seconds,
                     .next = step + 1});
  }
}

void HanBao2View::askForSpatula(GAME_STEP next) {
  askToBring({.item = "chanzi", .target = "wan", .drag = kSpatula, .tip = kSpatulaTip, .reach = 100, .next = next});
}

// `mixture` names both the clip and the node that replaces the parts: jiaoban1 plays
// CF_hanbao_2_jiaoban1_animate.csb and adds wan/jiaoban1.
void HanBao2View::mix(const Nodes& parts, const std::string& mixture, GAME_STEP next) {
  conceal(parts);
  playClip({.file = clipFile(mixture),
            .covers = "wan",
            .adds = "wan/" + mixture,
            .returns = "chanzi",
            .loopSound = "VX/CF/hanbaopai/jiaoban.mp3",
            .seconds = 1.58f,
            .next = next});
}

void HanBao2View::crackEgg() {
  playEggSounds(0.16f, 0.5f, 1);
  playClip({.file = clipFile("jidan"), .covers = "wan", .adds = "wan/jidan", .seconds = 1.58f, .next = kTakeOnion});
}

void HanBao2View::askForHandful(float before, float after) {
  Node& mixture = ui("wan/jiaoban2");
  Node& hand = ui("shou/zuo");
  // These callbacks outlive the method. What they capture by reference are the nodes themselves,
  // not its locals.
  const auto take = [&mixture, &hand, after] {
    sounds().playEffect(kPlopSound);
    mixture.setScale(after);
    hands().addGuideHead(hand);
  };
  const auto carry = [this, &hand](Vec2 tip) {
    // Reaching the hand completes the step in the middle of the drag. A release before that gives
    // the mixture its old size back.
    if (!getIsClickNode(&hand, tip)) return;
    sounds().playEffect(kSlapSound);
    hands().removeGuideHead();
    hideCopy();
    // The patty appears where the first pass expects it to be tapped.
    reveal(kPasses[0].from);
    changeStep(step + 1);
  };
  askToUse({.item = "wan",
            .drag = {.file = "VX/CF/hanbaopai/paorou/rouxian_2.png", .keepVisible = true},
            .onTake = take,
            .onMove = carry,
            .onRelease = [&mixture, before] { mixture.setScale(before); }});
}

void HanBao2View::shapePatty() {
  // The first tap of the current patty. At step 242 it starts as 239, which matches neither test;
  // the next round has 241, so 242 is the throw of the second pass and leads to 243.
  GAME_STEP tap = (step < kSecondHandful ? kFirstHandful : kSecondHandful) + 1;
  for (const Pass& pass : kPasses) {
    if (step == tap) return askToTap({.item = pass.from, .handLeavesOnPress = true, .next = step + 1});
    if (step == tap + 1) {
      // The patty leaves the one hand before the clip, which adds it to the other.
      conceal(pass.from);
      sounds().playAddTool();
      return playClip({.file = clipFile(pass.clip),
                       .covers = "shou",
                       .adds = pass.to,
                       .seconds = 0.5f,
                       .then = [] { sounds().playEffect(kSlapSound); },
                       .next = step + 1});
    }
    tap = tap + 2;
  }
}

}  // namespace game
