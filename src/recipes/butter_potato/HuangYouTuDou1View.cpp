/*
 * Drives the first potato stage as a chain of steps: decodeStep starts the work of the current
 * step, and that work names the step to go to when it is done. Two rounds of peeling put potatoes
 * on the board, one set of cuts quarters them, and then the tray slides in, is lined with foil and
 * is filled. Progress is kept in the nodes themselves, as firstHidden picks the next potato or cup
 * to appear.
 */
#include "kitchen/minigames/PeelingViews.h"
#include "recipes/butter_potato/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kPeelFirst{2};
constexpr GAME_STEP kPeelSecond{3};
constexpr GAME_STEP kQuarter{4};
constexpr GAME_STEP kTrayComes{5};
constexpr GAME_STEP kPullFoil{6};
constexpr GAME_STEP kFoilRollsOut{7};
constexpr GAME_STEP kCutFoil{8};
constexpr GAME_STEP kFillTray{9};

constexpr const char* kFoilSound = "VX/CF/huangyoutudou/xizhi.mp3";
constexpr float kFoilEndX = 583;

}  // namespace

void HuangYouTuDou1View::onRun() {
  loadUI("vx_csb/CF_huangyoutudou_1.csb");
  // The cups are hidden apart from the foil that holds them, so that showing the foil in
  // rollFoilOut does not show them too.
  conceal({"pi/jindu/*", "pi/zhenban/*", "kaopan", "kaopan/panzhi", "kaopan/panzhi/*", "kaopan/jindu/*"});
  shakeWhenUnwanted("dao");
  goOnAfter(kAfterLoading, kPeelFirst);
}

void HuangYouTuDou1View::decodeStep() {
  switch (step) {
    case kPeelFirst:
      return askForPotato(kPeelSecond);
    case kPeelSecond:
      return askForPotato(kQuarter);
    case kQuarter:
      return askToCut({.lines = "pi/jindu/*",
                       .turnsKnife = [](int tag) { return tag > 2; },
                       .onLine = [this](int tag) { addTuDouQie(tag); },
                       .next = kTrayComes});
    case kTrayComes:
      return bringTrayIn();
    case kPullFoil:
      return askToTrace({.line = "kaopan/jindu/jindu1", .advance = Advance::OnRelease, .next = kFoilRollsOut});
    case kFoilRollsOut:
      return rollFoilOut();
    case kCutFoil:
      return askToCut({.lines = "kaopan/jindu/jindu2", .onLine = [this](int) { tearFoilOff(); }, .next = kFillTray});
    case kFillTray:
      return askToFillTray();
    case STEP_HUANGYOUTUDOU_END1:
      return finishStage();
  }
}

void HuangYouTuDou1View::askForPotato(GAME_STEP next) {
  askToOpen<TuDouPiView>({.item = "pi/panzi/tudou*", .target = "pi/zhenban"}, next, [this] { addTuDou(); });
}

void HuangYouTuDou1View::addTuDou() {
  if (Node* potato = firstHidden("pi/zhenban/*")) dropIn(*potato);
}

void HuangYouTuDou1View::addTuDouQie(int tag) {
  // Odd lines belong to tudou1 and even ones to tudou2; tags above 2 run across and turn the
  // knife.
  const Node& potato = ui(tag % 2 == 1 ? "pi/zhenban/tudou1" : "pi/zhenban/tudou2");
  const bool across = tag > 2;
  shift(Nodes{"tudou3", across ? "tudou4" : "tudou1"}.in(potato), across ? Vec2{0, 20} : Vec2{-20, 0}, 0.3f);
}

void HuangYouTuDou1View::bringTrayIn() {
  shift("pi", {100, 0}, 0.5f);
  sounds().playAddTool();
  slideOut("pi/panzi", kOneScreenLeft, 1);
  slideIn("kaopan", {-kReferenceSize.width, ui("kaopan").position().y}, 1, kPullFoil);
}

void HuangYouTuDou1View::rollFoilOut() {
  sounds().playEffect(kFoilSound);
  Node& roll = ui("kaopan/xizhi");
  roll.run(moveTo(0.5f, {kFoilEndX, roll.position().y}));
  Node& foil = ui("kaopan/panzhi");
  foil.setVisible(true);
  // Starts flat and widens over the same half second in which the roll travels, so the foil seems
  // to come off the roll; kCutFoil waits for both.
  foil.setScaleX(0);
  foil.run(scaleTo(0.5f, 1));
  goOnAfter(0.5f, kCutFoil);
}

void HuangYouTuDou1View::tearFoilOff() {
  hideCopy();
  sounds().playEffect(kFoilSound);
  slideOut("kaopan/xizhi", kOneScreenRight, 0.5f);
}

void HuangYouTuDou1View::askToFillTray() {
  const auto fillCup = [this](Node& potato) {
    conceal(potato.children());
    sounds().playClickToolDouDou();
    if (Node* cup = firstHidden("kaopan/panzhi/*")) dropIn(*cup);
  };
  // Each potato that arrives fills one hidden cup, and the step repeats until the board has no
  // potato left.
  askToBring({.item = "pi/zhenban/*",
              .target = "kaopan/kaopan",
              .hint = Hint::DragHand,
              .drag = {.file = "VX/CF/huangyoutudou/chengpin_12.png", .scale = 0.6f},
              .grabsByChildren = true,
              .onArrive = fillCup,
              .advance = Advance::OnRelease,
              .until = [this] { return areUsedUp("pi/zhenban/*"); },
              .next = STEP_HUANGYOUTUDOU_END1});
}

}  // namespace game
