/*
 * Cooks the curry in the wok and serves it. The ingredients stand on three trays that are swapped
 * in turn, and most additions are a drag to the wok followed by addToWok, which plays the matching
 * clip. During the simmering looping clips replace the wok's nodes; thicken clears them away,
 * whether the heat was held or the wok boiled over. Serving alternates takeLadleful and
 * servePortion, with scoopCount numbering the ladlefuls and the portions still hidden on the plate
 * marking what is left to fill.
 */
#include "kitchen/popups/ShiBaiView.h"
#include "recipes/curry_chicken/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kSwitchOn{103};
constexpr GAME_STEP kTakeOil{104};
constexpr GAME_STEP kPourOil{105};
constexpr GAME_STEP kTakeOnion{106};
constexpr GAME_STEP kOnionGoesIn{107};
constexpr GAME_STEP kTakeCarrot{108};
constexpr GAME_STEP kCarrotGoesIn{109};
constexpr GAME_STEP kFryVegetables{110};
constexpr GAME_STEP kChickenComes{111};
constexpr GAME_STEP kTakeChicken{112};
constexpr GAME_STEP kChickenGoesIn{113};
constexpr GAME_STEP kFryChicken{114};
constexpr GAME_STEP kSeasoningsCome{115};
constexpr GAME_STEP kTakeSugar{116};
constexpr GAME_STEP kSprinkleSugar{117};
constexpr GAME_STEP kTakeSoy{118};
constexpr GAME_STEP kPourSoy{119};
constexpr GAME_STEP kTakeWater{120};
constexpr GAME_STEP kPourWater{121};
constexpr GAME_STEP kTakeCurryBlock{122};
constexpr GAME_STEP kLidGoesOn{123};
constexpr GAME_STEP kSimmer{124};
constexpr GAME_STEP kThicken{125};
constexpr GAME_STEP kSwitchOff{126};
constexpr GAME_STEP kLiftLid{127};
constexpr GAME_STEP kServe{128};

constexpr Vec2 kOilTip{-0.7f, 0.67f};
constexpr Vec2 kSeasoningTip{-0.7f, 0.38f};
constexpr Vec2 kLadleTip{-0.6f, 0.04f};

constexpr const char* kSizzleSound = "VX/CF/galiji/jian.mp3";
constexpr const char* kSimmerSound = "VX/CF/tudoushalan/zhu.mp3";

/// The names of the clips that stand in for the covered wok.
constexpr const char* kBubbling = "ao_action";
constexpr const char* kBoilingOver = "jian_action";

constexpr int kSkipPrice = 400;
constexpr float kLadleSeconds = 0.5f;
/// The scale of the curry in the wok after each ladleful.
constexpr std::array kCurryLeft{0.915f, 0.818f, 0.539f};

// The name you, for example, gives vx_csb/CF_galiji_3_you_animate.csb.
std::string clipFile(const std::string& name) {
  return "vx_csb/CF_galiji_3_" + name + "_animate.csb";
}

}  // namespace

void GaLiJiRou3View::onRun() {
  loadUI("vx_csb/CF_galiji_3.csb");
  // The first tray and the bare wok are the ones left in view; the other trays and all that goes
  // into the wok wait hidden.
  conceal({"wenduji", "jindu", "mianban", "chanzi", "shaozi", "shaozi/@0", "reqi", "luzao/luzao_kai",
           "cailiao/!cailiao1", "chaoguo/!chaoguo", "chengpin", "chengpin/panzi/gali/*"});
  goOnAfter(kAfterSwap, kSwitchOn);
}

void GaLiJiRou3View::decodeStep() {
  switch (step) {
    case kSwitchOn:
      return askToTapKnob(kTakeOil);
    case kTakeOil:
      // This loop goes on under all the cooking and is stopped in the last step.
      sounds().playLoopEffect(kBurnerSound);
      reveal("luzao/luzao_kai");
      return askToPour("cailiao/cailiao1/you", kOilPicture, kOilTip, kPourOil);
    case kPourOil:
      return addToWok(1, "you", {.loopSound = kPourSound, .seconds = 1.1f, .next = kTakeOnion});
    case kTakeOnion:
      // The sizzling lasts through the frying and the seasoning, until simmer replaces it with its
      // own sound.
      sounds().playLoopEffect(kSizzleSound);
      reveal("reqi");
      return askToTipIn("cailiao/cailiao1/yangcong", "@0", kOnionGoesIn);
    case kOnionGoesIn:
      return addToWok(1, "yangcong", {.sound = kPlopSound, .seconds = 0.67f, .next = kTakeCarrot});
    case kTakeCarrot:
      // The carrot lies in its bowl as four pieces, and each has to be emptied out.
      return askToTipIn("cailiao/cailiao1/huluobo", {"@0", "@1", "@2", "@3"}, kCarrotGoesIn);
    case kCarrotGoesIn:
      return addToWok(1, "huluobo", {.sound = kPlopSound, .seconds = 0.67f, .next = kFryVegetables});
    case kFryVegetables:
      // The spatula slides in for this first stirring and is kept for the second, which uses it
      // up.
      return askToStir({.hint = Hint::SlideIn,
                        .covers = "chaoguo",
                        .clip = clipFile("chao1"),
                        .halfClip = clipFile("chaoshu1"),
                        .next = kChickenComes});
    case kChickenComes:
      // The raw pictures change to cooked ones after the stirring, so the wok already looks right
      // when the chicken joins the vegetables.
      conceal({"chaoguo/yangcong", "chaoguo/huluobo"});
      reveal({"chaoguo/yangcong_shu", "chaoguo/huluobo_shu"});
      return swapTrays("cailiao/cailiao1", "cailiao/cailiao2", kTakeChicken);
    case kTakeChicken:
      return askToTipIn("cailiao/cailiao2/jirou", "@0", kChickenGoesIn);
    case kChickenGoesIn:
      return addToWok(2, "jirou", {.sound = kPlopSound, .seconds = 0.67f, .next = kFryChicken});
    case kFryChicken:
      return askToStir({.covers = "chaoguo",
                        .clip = clipFile("chao2"),
                        .halfClip = clipFile("chaoshu2"),
                        .then = [this] { useUp(ui("chanzi")); },
                        .next = kSeasoningsCome});
    case kSeasoningsCome:
      // The same change as for the vegetables, made before the seasonings arrive.
      conceal("chaoguo/jirou");
      reveal("chaoguo/jirou_shu");
      return swapTrays("cailiao/cailiao2", "cailiao/cailiao3", kTakeSugar);
    case kTakeSugar:
      return askToPour("cailiao/cailiao3/tang", "VX/CF/galiji/tang_1.png", kSeasoningTip, kSprinkleSugar);
    case kSprinkleSugar:
      return addToWok(3, "tang", {.loopSound = kSprinkleSound, .seconds = 1, .next = kTakeSoy});
    case kTakeSoy:
      return askToPour("cailiao/cailiao3/jiangyou", "VX/CF/galiji/jiangyou_2.png", kSeasoningTip, kPourSoy);
    case kPourSoy:
      return addToWok(3, "jiangyou", {.loopSound = kPourSound, .seconds = 1.1f, .next = kTakeWater});
    case kTakeWater:
      return askToPour("cailiao/cailiao3/shui", "VX/CF/galiji/shui_2.png", kSeasoningTip, kPourWater);
    case kPourWater:
      return addToWok(3, "shui", {.loopSound = kPourSound, .seconds = 1.1f, .next = kTakeCurryBlock});
    case kTakeCurryBlock:
      return askForCurryBlock();
    case kLidGoesOn:
      // The lid comes down from 300 above its place.
      return slideIn("chaoguo/gaizi", ui("chaoguo/gaizi").position() + Vec2{0, 300}, 0.3f, kSimmer);
    case kSimmer:
      return simmer();
    case kThicken:
      return thicken();
    case kSwitchOff:
      return askToTapFlame(kLiftLid);
    case kLiftLid:
      conceal("luzao/luzao_kai");
      sounds().stopLoopEffect(kSimmerSound);
      return askToTap({.item = "chaoguo/gaizi", .next = kServe});
    case kServe:
      slideOut("chaoguo/gaizi", {0, kReferenceSize.height}, 0.3f);
      // No next step is named, so the stage stays in kServe; serving starts from the callback, and
      // the last scoop leads on to the end of the dish.
      return swapTrays("cailiao/cailiao3", "chengpin", {}, [this] { askToServe(); });
    case STEP_GALIJIROU_END3:
      sounds().stopLoopEffect(kBurnerSound);
      return finishDish();
  }
}

void GaLiJiRou3View::askToTipIn(const char* bowl, const Nodes& contents, GAME_STEP next) {
  // The contents are named relative to the bowl, so @0 means the bowl's own child and the same
  // short names do for each bowl.
  askToBring({.item = bowl, .target = "chaoguo", .empties = contents.in(ui(bowl)), .next = next});
}

void GaLiJiRou3View::askToPour(const char* item, const char* picture, Vec2 tip, GAME_STEP next) {
  askToBring({.item = item, .target = "chaoguo", .drag = {.file = picture}, .tip = tip, .next = next});
}

// One name ties three things together: you on tray 1 stands for the clip file, the node
// chaoguo/you and the item cailiao/cailiao1/you, so they must be renamed together. The caller sets
// sound, length and next step; a file, covers, adds or returns set there is overwritten.
void GaLiJiRou3View::addToWok(int tray, const std::string& name, Clip clip) {
  clip.file = clipFile(name);
  clip.covers = "chaoguo";
  clip.adds = "chaoguo/" + name;
  clip.returns = "cailiao/cailiao" + std::to_string(tray) + "/" + name;
  playClip(std::move(clip));
}

void GaLiJiRou3View::askForCurryBlock() {
  const auto drop = [this](Node&) {
    sounds().playClickToolDouDou();
    dropIn("chaoguo/gali");
  };
  // Only the child @0 is emptied and the item itself is not used up. The block drops into the wok
  // on arrival, but the lid waits for the release, so it does not come down during the drag.
  askToBring({.item = "cailiao/cailiao3/gali",
              .target = "chaoguo",
              .tip = kSeasoningTip,
              .usesUp = false,
              .empties = "cailiao/cailiao3/gali/@0",
              .onArrive = drop,
              .advance = Advance::OnRelease,
              .next = kLidGoesOn});
}

// Has two ways out, both to kThicken: holding the heat leads there directly, and boiling over
// leads there through the popup that addShiBai opens.
void GaLiJiRou3View::simmer() {
  sounds().stopLoopEffect(kSizzleSound);
  sounds().playLoopEffect(kSimmerSound);
  const auto bubble = [this] {
    // From the half mark the looping clip stands in for the wok, which stays hidden until thicken.
    conceal("chaoguo");
    addClip(clipFile("zhu1"), kBubbling, true);
  };
  askToHoldHeat({.onHalf = bubble, .onBoilOver = [this] { addShiBai(); }, .next = kThicken});
}

// Spreads the failure over 0.8 seconds: the sound comes first, the clip 0.3 later and the popup
// 0.5 after that. The popup is given kThicken, the step that a held heat reaches too.
void GaLiJiRou3View::addShiBai() {
  sounds().playEffect("VX/CF/galiji/zhaguo.mp3");
  after(0.3f, [this] {
    // Matters if the wok boils over before the half mark, as bubble has not hidden it then.
    conceal("chaoguo");
    addClip(clipFile("zhujianchu"), kBoilingOver, false);
    after(0.5f, [this] { ShiBaiView::open(*this, kSkipPrice, kThicken); });
  });
}

void GaLiJiRou3View::thicken() {
  // Both names are removed whichever way led here. After a held heat no kBoilingOver was ever
  // added, so removeClip has to accept a name that is not there.
  removeClip(kBoilingOver);
  removeClip(kBubbling);
  // Takes away all the separate ingredients, since the single picture zhu now shows the curry. The
  // lid goes with them and is named again in adds, because kLiftLid needs it.
  conceal("chaoguo/!chaoguo");
  playClip({.file = clipFile("zhu2"),
            .covers = "chaoguo",
            .adds = {"chaoguo/zhu", "chaoguo/gaizi"},
            .seconds = 0.67f,
            .next = kSwitchOff});
}

// Each scoop pairs one takeLadleful with one servePortion, three times over; only then is the
// ladle used up and the dish finished.
void GaLiJiRou3View::askToServe() {
  askToScoop({.tool = "shaozi",
              .food = "shaozi/@0",
              .from = "chaoguo",
              .to = "chengpin/panzi",
              .hint = Hint::SlideIn,
              .drag = {.file = "VX/CF/galiji/tangshao_2.png"},
              .tip = kLadleTip,
              .load = {{"VX/CF/galiji/tangshao_1.png", {164, 105.5f}}},
              .scoops = kCurryLeft.size(),
              .onScoop = [this](int) { takeLadleful(); },
              .onServe = [this](int) { servePortion(); },
              .then = [this] { useUp(ui("shaozi")); },
              .next = STEP_GALIJIROU_END3});
}

void GaLiJiRou3View::takeLadleful() {
  // The index counts from 0 and is raised at once, so the animation below gets a number from 1:
  // the first ladleful sets the scale 0.915 and plays animation1, the third sets 0.539 and plays
  // animation3. The method must not run more often than the list is long, or at throws.
  ui("chaoguo/zhu").setScale(kCurryLeft.at(scoopCount++));
  // Matches the length of the clip, so the dragged ladle comes back just as the clip's own ladle
  // goes.
  hideCopyFor(kLadleSeconds);
  playClip({.file = clipFile("lao_gali"),
            .animation = "animation" + std::to_string(scoopCount),
            .covers = "chaoguo",
            .seconds = kLadleSeconds});
}

void GaLiJiRou3View::servePortion() {
  // Relies on one hidden portion being left for each scoop. Its tag picks the animation, so tag 2
  // plays jiaozhi_2, and adding the portion with the clip makes the next call find the following
  // one.
  Node& portion = *firstHidden("chengpin/panzi/gali/*");
  hideCopyFor(kLadleSeconds);
  playClip({.file = clipFile("fang_gali"),
            .animation = "jiaozhi_" + std::to_string(portion.tag()),
            .covers = "chengpin",
            .adds = portion,
            .seconds = kLadleSeconds});
}

}  // namespace game
