/*
 * Plays the washing of the chosen fruit: it is dragged into the basin, the tap is opened, the
 * fruit is rubbed clean and the tap is closed. decodeStep starts each part and names the step that
 * follows. washCount_ alone measures the washing; it drives the bar, the fading of the dirt and
 * the end of the step.
 */
#include "recipes/juice/Stages.h"
#include "services/ParManager.h"

namespace game {
namespace {

constexpr GAME_STEP kTakeFruit{336};
constexpr GAME_STEP kOpenTap{337};
constexpr GAME_STEP kWash{338};
constexpr GAME_STEP kCloseTap{339};

constexpr int kMovesToWash = 100;

}  // namespace

void GuoZhi1View::onRun() {
  loadSink("vx_csb/CF_guozhi_1.csb");
  fruit_.showAloneIn(ui("panzi"));
  // The basin's fruits are made unseen by opacity, and landing sets the chosen one back to 255.
  setOpacityOf("pen/*", kUnseen);
  goOnAfter(kAfterLoading, kTakeFruit);
}

void GuoZhi1View::decodeStep() {
  switch (step) {
    case kTakeFruit:
      return askToFillBasin();
    case kOpenTap:
      return askToOpenTap(kWash);
    case kWash:
      runWater("pen/shui");
      return askToWash();
    case kCloseTap:
      return askToCloseTap(STEP_GUOZHI_END1);
    case STEP_GUOZHI_END1:
      return finishWashing();
  }
}

void GuoZhi1View::askToFillBasin() {
  // The default Fruit has an empty name and would give paths without a node name, so nothing is
  // asked for when the dish is 0.
  if (!fruit_.dish) return;
  const auto land = [this](Node&) {
    Node& fruit = ui(fruit_.in("pen"));
    fruit.setOpacity(255);
    particles().addWanChengXiaoParticle(fruit, true);
  };
  askToBring({.item = fruit_.in("panzi"),
              .target = fruit_.in("pen"),
              .hint = Hint::DragHand,
              .drag = {.scale = 0.8f},
              .onArrive = land,
              .advance = Advance::OnRelease,
              .next = kOpenTap});
}

void GuoZhi1View::askToWash() {
  const auto isClean = [this] { return washCount_ >= kMovesToWash; };
  const auto rub = [this, isClean] {
    ++washCount_;
    ui("jindu/tiao").setScaleX(static_cast<float>(washCount_) / kMovesToWash);
    Node& earth = ui(fruit_.in("pen") + "/@0");
    // Multiplying before dividing keeps the integer result from dropping to 0 at the first move:
    // after 50 of 100 moves it is 255 * 50 / 100 = 127, and after 100 it is 0.
    earth.setOpacity(255 * (kMovesToWash - washCount_) / kMovesToWash);
    if (isClean()) hands().removeGuideHead();
  };
  hands().addXuanZhuanGuideHead(ui("pen"));
  askToTurn({.item = fruit_.in("pen"), .onMove = rub, .until = isClean, .next = kCloseTap});
}

}  // namespace game
