/*
 * Boils potato and egg together and then the carrot on its own. decodeStep() starts a step and
 * names the next, which begins once a tap, a drag, a clip or a timer is over. The pot node guo and
 * the looping boiling clip take each other's place: kBothBoil hides the pot and adds the clip, and
 * stopBoiling() reverses that before anything is lifted out. A food's name is the key to its nodes
 * and clips, so the same string must fit everywhere from tray to plate.
 */
#include "recipes/potato_salad/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kSwitchOn{48};
constexpr GAME_STEP kWaterHeats{49};
constexpr GAME_STEP kTakePotato{50};
constexpr GAME_STEP kPotatoGoesIn{51};
constexpr GAME_STEP kTakeEgg{52};
constexpr GAME_STEP kEggGoesIn{53};
constexpr GAME_STEP kBothBoil{54};
constexpr GAME_STEP kSwitchOff{55};
constexpr GAME_STEP kLiftPotato{56};
constexpr GAME_STEP kLiftEgg{57};
constexpr GAME_STEP kTakeCarrot{58};
constexpr GAME_STEP kCarrotGoesIn{59};
constexpr GAME_STEP kCarrotBoils{60};

constexpr const char* kBoilingSound = "VX/CF/tudoushalan/feiteng.mp3";
constexpr const char* kEggOnPlateSound = "VX/CF/tudoushalan/jidan_qiao.mp3";
constexpr const char* kBoilingClip = "zhi1_animate";
// Height at which stopBoiling() puts the water back, since the bobbing may be broken off anywhere
// on its way.
constexpr float kStillWaterY = 357.59f;
constexpr float kStrainerSeconds = 0.67f;

std::string clipFile(const std::string& what) {
  return "vx_csb/CF_tudoushala_2_" + what + "_animate.csb";
}

/// Grows a gauge, and shrinks it again once that time is over.
void showGaugeFor(Node& gauge, float seconds) {
  // The time covers the growing but not the shrinking: for 2 seconds the gauge is full after 0.3,
  // stays until 2 and is gone at 2.3. Less than 0.3 seconds would make the delay negative.
  gauge.setVisible(true);
  gauge.setScale(0);
  gauge.run(sequence({scaleTo(0.3f, 1), delay(seconds - 0.3f), scaleTo(0.3f, 0)}));
}

void bob(Node& node, float height) {
  // Both end points are fixed when the action is built, so the node swings between them without
  // drifting.
  node.run(forever({moveTo(0.25f, node.position() + Vec2{0, height}), moveTo(0.25f, node.position())}));
}

}  // namespace

void TuDouShaLa2View::onRun() {
  loadUI("vx_csb/CF_tudoushala_2.csb");
  conceal({"luzao/luzao_kai", "guo/shui_kai", "guo/cailiao/*", "cailiao/*", "zhushu/*", "wenduju", "laoshao_tudou",
           "laoshao_tudou/@0", "laoshao_jidan", "laoshao_jidan/@0", "jindutiao", "reqi"});
  // The plates come in empty; for potato and egg, putDown adds this child later.
  for (const Node* plate : all("zhushu/*")) conceal(plate->at("@0"));
  ui("reqi").setZ(2);
  goOnAfter(kAfterSwap, kSwitchOn);
}

void TuDouShaLa2View::decodeStep() {
  const auto askForEgg = [this] { askToLiftOut("jidan", {94.5f, 64.2f}, kEggOnPlateSound, kTakeCarrot); };
  switch (step) {
    case kSwitchOn:
      return askToTapKnob(kWaterHeats);
    case kWaterHeats:
      return heatWater();
    case kTakePotato:
      startBoiling();
      return askForIngredient("tudou", kPotatoGoesIn);
    case kPotatoGoesIn:
      return dropIntoPot("tudou", 0.85f, kTakeEgg);
    case kTakeEgg:
      return askForIngredient("jidan", kEggGoesIn);
    case kEggGoesIn:
      return dropIntoPot("jidan", 1, kBothBoil);
    case kBothBoil:
      conceal("guo");
      addClip(clipFile("zhutudou"), kBoilingClip, true);
      return boil("tudou", 5, kSwitchOff);
    case kSwitchOff:
      return askToTapKnob(kLiftPotato);
    case kLiftPotato:
      stopBoiling();
      return askToLiftOut("tudou", {94.5f, 65.2f}, kPlopSound, kLiftEgg);
    case kLiftEgg:
      shift("zhushu/tudou", kOneScreenRight, 1);
      // The egg's plate waits one second until the potato's has left. askForEgg is copied into the
      // callback, which runs after decodeStep() has returned and its locals are gone.
      return after(1, [this, askForEgg] {
        slideIn("zhushu/jidan", ui("zhushu/jidan").position() + kOneScreenRight, 1, {}, askForEgg);
      });
    case kTakeCarrot:
      shift("zhushu/jidan", kOneScreenRight, 1);
      return askForIngredient("huluobo", kCarrotGoesIn);
    case kCarrotGoesIn:
      return dropIntoPot("huluobo", 0.85f, kCarrotBoils);
    case kCarrotBoils:
      return boil("huluobo", 5.3f, STEP_TUDOUSHALA_END2);
    case STEP_TUDOUSHALA_END2:
      sounds().stopLoopEffect(kBurnerSound);
      return finishStage();
  }
}

void TuDouShaLa2View::heatWater() {
  sounds().playLoopEffect(kBurnerSound);
  reveal("luzao/luzao_kai");
  showGaugeFor(ui("wenduju"), 2);
  Node& column = ui("wenduju/wendutiao");
  column.setScaleY(0);
  column.run(scaleTo(2, {1, 0.7f}));
  goOnAfter(2, kTakePotato);
}

void TuDouShaLa2View::startBoiling() {
  sounds().playLoopEffect(kBoilingSound);
  reveal({"guo/shui_kai", "reqi"});
  bob(ui("guo/shui"), -5);
  bob(ui("guo/shui_kai"), 5);
}

void TuDouShaLa2View::stopBoiling() {
  sounds().stopLoopEffect(kBoilingSound);
  // The bobbing has to stop first, or it would move the water off its resting height again.
  ui("guo/shui").stopActions();
  ui("guo/shui").setY(kStillWaterY);
  conceal({"guo/shui_kai", "luzao/luzao_kai"});
  reveal("guo");
  removeClip(kBoilingClip);
}

void TuDouShaLa2View::askForIngredient(const std::string& food, GAME_STEP next) {
  askToBring({.item = "cailiao/" + food, .target = "guo/guo", .hint = Hint::SlideIn, .next = next});
}

void TuDouShaLa2View::dropIntoPot(const std::string& food, float seconds, GAME_STEP next) {
  playClip({.file = clipFile(food),
            .covers = "guo",
            .adds = "guo/cailiao/" + food,
            .sound = kPlopSound,
            .seconds = seconds,
            .next = next});
}

void TuDouShaLa2View::boil(const std::string& food, float seconds, GAME_STEP next) {
  // The gauge takes 5 seconds whatever `seconds` says. The potato moves on at 5, as the gauge
  // begins to shrink; the carrot waits 5.3, which gives the gauge its 0.3 seconds to shrink before
  // the stage ends.
  constexpr float kTimerSeconds = 5;
  dropIn("zhushu/" + food, kShortFall);
  showGaugeFor(ui("jindutiao"), kTimerSeconds);
  Node& bar = ui("jindutiao/jindu");
  bar.setScaleX(0);
  bar.run(scaleTo(kTimerSeconds, 1));
  goOnAfter(seconds, next);
}

void TuDouShaLa2View::askToLiftOut(const std::string& food, Vec2 inStrainer, const char* landingSound, GAME_STEP next) {
  Node& strainer = ui("laoshao_" + food);
  auto& strained = strainer.at<Sprite>("@0");
  Node& plate = ui("zhushu/" + food);
  // The clip shows the food leaving the pot, so the dragged copy is hidden for just as long as the
  // clip runs.
  const auto lift = [this, food](int) {
    conceal("guo/cailiao/" + food);
    hideCopyFor(kStrainerSeconds);
    playClip({.file = clipFile("lao_" + food), .covers = "guo", .seconds = kStrainerSeconds});
  };
  // strainer and plate are references to nodes, so capturing them stays valid after this call for
  // as long as the nodes exist. The next step hangs on this clip and not on the scoop, so it waits
  // until the food lies on the plate.
  const auto putDown = [this, food, next, &strainer, &plate](int) {
    hideCopy();
    useUp(strainer);
    playClip({.file = clipFile("fang_" + food),
              .covers = plate,
              .adds = plate.at("@0"),
              .seconds = kStrainerSeconds,
              .next = next});
  };
  askToScoop({.tool = strainer,
              .food = strained,
              .from = "guo/guo",
              .to = plate,
              .hint = Hint::SlideInBelow,
              .drag = {.file = kSkimmerPicture, .scale = 1, .anchor = {0.5f, 0.5f}},
              .tip = {-0.25f, -0.4f},
              .load = {{strained.image(), inStrainer}},
              .serveSound = landingSound,
              .onScoop = lift,
              .onServe = putDown});
}

}  // namespace game
