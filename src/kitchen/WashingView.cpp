/*
 * Switches the sink between dry and running around two taps on the handle. A stage calls the steps
 * in the order load, open, run, close, finish; the looping sound and the looping clip that
 * `runWater` starts last until `finishWashing`.
 */
#include "kitchen/WashingView.h"

#include "services/SoundManager.h"

namespace game {
namespace {

// The handle's two pictures are named after what a tap on them does: open and close.
constexpr const char* kShutHandle = "kai";
constexpr const char* kOpenHandle = "guan";
constexpr const char* kStream = "shui_action";

}  // namespace

void WashingView::loadSink(const std::string& file) {
  loadUI(file);
  conceal({kOpenHandle, "shui", "jindu"});
  ui("jindu/tiao").setScaleX(0);
}

void WashingView::askToTurnHandle(const char* handle, GAME_STEP next) {
  askToTap({.item = handle, .reach = 50, .then = [] { sounds().playClickToolDouDou(); }, .next = next});
}

void WashingView::askToOpenTap(GAME_STEP next) {
  askToTurnHandle(kShutHandle, next);
}

void WashingView::runWater(const Nodes& gathers) {
  sounds().playLoopEffect(kPourSound);
  reveal(kOpenHandle);
  ui(kOpenHandle).setZ(2);
  conceal({kShutHandle, "shuicao"});
  fadeIn({"shui", "jindu"}, 0.3f);
  fadeIn(gathers, 0.3f);
  addClip("vx_csb/CF_jianyu_1_shuilongtou_animate.csb", kStream, true);
}

void WashingView::askToCloseTap(GAME_STEP next) {
  popOut("jindu");
  askToTurnHandle(kOpenHandle, next);
}

void WashingView::finishWashing() {
  sounds().stopLoopEffect(kPourSound);
  // The name given to `addClip` in `runWater` is what finds the clip again.
  removeClip(kStream);
  conceal(kOpenHandle);
  reveal({kShutHandle, "shuicao"});
  finishStage();
}

}  // namespace game
