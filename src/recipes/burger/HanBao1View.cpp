/*
 * Plays the stage in which an onion is fried, as a chain of steps. onRun() loads the scene and
 * sets the first step; decodeStep() then starts the action of the current step and tells it which
 * step comes next, until STEP_HANBAO_END1 finishes the stage.
 */
#include "recipes/burger/Stages.h"

namespace game {
namespace {

constexpr GAME_STEP kTakeOil{210};
constexpr GAME_STEP kPourOil{211};
constexpr GAME_STEP kLightStove{212};
constexpr GAME_STEP kTakeOnion{213};
constexpr GAME_STEP kAddOnion{214};
constexpr GAME_STEP kPanelComes{215};
constexpr GAME_STEP kTurnHeatUp{216};
constexpr GAME_STEP kFryOnion{217};
constexpr GAME_STEP kPutStoveOut{218};

}  // namespace

void HanBao1View::onRun() {
  loadColdStove("vx_csb/CF_hanbao_1.csb");
  conceal("jindu");
  goOnAfter(kAfterLoading, kTakeOil);
}

void HanBao1View::decodeStep() {
  switch (step) {
    case kTakeOil:
      return askForOil(kPourOil);
    case kPourOil:
      return pourOil("vx_csb/CF_hanbao_1_you_animate.csb", kLightStove);
    case kLightStove:
      return askToTapKnob(kTakeOnion);
    case kTakeOnion:
      // The sizzling goes on through all the steps from here until STEP_HANBAO_END1 stops it.
      startSizzling();
      return askToBring({.item = "cailiao/yangcong", .target = "chaoguo", .next = kAddOnion});
    case kAddOnion:
      return tipIn("vx_csb/CF_hanbao_1_yangcong_animate.csb", 0.67f, "cailiao/yangcong", "chaoguo/yangcong*",
                   kPanelComes);
    case kPanelComes:
      return bringHeatPanel(kTurnHeatUp);
    case kTurnHeatUp:
      return askToSetHeat(kFullHeat, kFryOnion);
    case kFryOnion:
      // The heat panel came in at kPanelComes and has to leave before the frying starts.
      popOut("mianban");
      return askToFryOnion("cailiao/chanzi", "vx_csb/CF_hanbao_1_chao1_animate.csb",
                           "vx_csb/CF_hanbao_1_chao2_animate.csb", kPutStoveOut);
    case kPutStoveOut:
      return askToTapFlame(STEP_HANBAO_END1);
    case STEP_HANBAO_END1:
      stopSizzling();
      return finishStage();
  }
}

}  // namespace game
