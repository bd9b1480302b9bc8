/*
 * Plays the frying stage as a chain of steps. onRun hides what belongs to later steps and leads to
 * kTakeOil; from there decodeStep picks the action for the current `step` and passes on the step
 * that follows it. Plating breaks the pattern: one drag of the spatula both lifts the steak and
 * sets it down, so carrySteak follows the movement and the release decides whether the chain goes
 * on. The two share their state through the steak nodes' visibility.
 */
#include "recipes/steak/Stages.h"

namespace game {
namespace {

// The steps fill the numbers between STEP_NIUPAI_END2 (317) and STEP_NIUPAI_END3 (334) without a
// gap, so one more step means moving the end constant as well.
constexpr GAME_STEP kTakeOil{318};
constexpr GAME_STEP kPourOil{319};
constexpr GAME_STEP kLightStove{320};
constexpr GAME_STEP kTakeSteak{321};
constexpr GAME_STEP kLaySteakIn{322};
constexpr GAME_STEP kGaugesCome{323};
constexpr GAME_STEP kTurnHeatUp{324};
constexpr GAME_STEP kFryFirstSide{325};
constexpr GAME_STEP kTakeSpatula{326};
constexpr GAME_STEP kTurnSteak{327};
constexpr GAME_STEP kFrySecondSide{328};
constexpr GAME_STEP kTurnHeatDown{329};
constexpr GAME_STEP kPutStoveOut{330};
constexpr GAME_STEP kPlateSteak{331};
constexpr GAME_STEP kTakeSauce{332};
constexpr GAME_STEP kPourSauce{333};

constexpr const char* kFirstSideClip = "jian1_animate";
constexpr const char* kFriedSteak = "chaoguo/niupai_shu";
constexpr const char* kPlate = "chengpin/chengpin";
constexpr const char* kPlatedSteak = "chengpin/chengpin/niupai";
const Nodes kSauceOnPlate{"chengpin/chengpin/jiang1", "chengpin/chengpin/jiang2"};

}  // namespace

void NiuPai3View::onRun() {
  loadColdStove("vx_csb/CF_niupai_3.csb");
  // The plated steak is hidden separately from its parent "chengpin", so that the plate can be
  // shown empty when the trays are swapped.
  conceal({"chengpin", kPlatedSteak, "wenduji", "jindu", "cailiao/jiang"});
  conceal(kSauceOnPlate);
  goOnAfter(kAfterSwap, kTakeOil);
}

void NiuPai3View::decodeStep() {
  switch (step) {
    case kTakeOil:
      return askForOil(kPourOil);
    case kPourOil:
      return pourOil("vx_csb/CF_niupai_3_you_animate.csb", kLightStove);
    case kLightStove:
      return askToTapKnob(kTakeSteak);
    case kTakeSteak:
      // Runs on through the frying steps until kPlateSteak calls stopSizzling.
      startSizzling();
      return askToBring({.item = "cailiao/niupai", .target = "chaoguo", .next = kLaySteakIn});
    case kLaySteakIn:
      return tipIn("vx_csb/CF_niupai_3_niupai_animate.csb", 0.67f, "cailiao/niupai", "chaoguo/niupai", kGaugesCome);
    case kGaugesCome:
      popIn({"mianban", "wenduji"});
      ui("wenduji/tiao").setScaleY(0);
      return goOnAfter(0.3f, kTurnHeatUp);
    case kTurnHeatUp:
      return askToSetHeat(kFullHeat, kFryFirstSide);
    case kFryFirstSide:
      timeOneSide();
      // The looping clip takes over the picture here: the raw steak and the pan are hidden, and
      // the fried steak is made ready inside the pan for plating.
      reveal(kFriedSteak);
      conceal({"chaoguo/niupai", "chaoguo"});
      addClip("vx_csb/CF_niupai_3_jian1_animate.csb", kFirstSideClip, true);
      return goOnAfter(kSecondsPerSide, kTakeSpatula);
    case kTakeSpatula:
      popOut("wenduji");
      // A clip stands in for the pan, so the burner under it is the target.
      return askToBring({.item = "cailiao/muchan",
                         .target = "luzao/luzao_kai",
                         .drag = kSpatula,
                         .tip = kSpatulaTip,
                         .guides = false,
                         .usesUp = false,
                         .next = kTurnSteak});
    case kTurnSteak:
      // The first-side clip was left running while the player fetched the spatula, so it has to go
      // before the turning clip starts.
      removeClip(kFirstSideClip);
      return playClip({.file = "vx_csb/CF_niupai_3_fanmian_animate.csb",
                       .sound = kPlopSound,
                       .seconds = 1.1f,
                       .loops = true,
                       .next = kFrySecondSide});
    case kFrySecondSide:
      return fryOneSide("vx_csb/CF_niupai_3_jian2_animate.csb", kTurnHeatDown);
    case kTurnHeatDown:
      return askToSetHeat(0, kPutStoveOut);
    case kPutStoveOut:
      popOut("mianban");
      return askToTapFlame(kPlateSteak);
    case kPlateSteak:
      stopSizzling();
      // A callback is passed instead of a next step: `step` stays kPlateSteak during the drag, and
      // the release moves it on.
      return swapTrays({"cailiao/you", "cailiao/yingzi#1", "cailiao/niupai", "cailiao/yingzi#2"}, "chengpin", {},
                       [this] { askToPlateSteak(); });
    case kTakeSauce:
      return askToBring(
          {.item = "cailiao/jiang", .target = kPlate, .hint = Hint::SlideIn, .guides = false, .next = kPourSauce});
    case kPourSauce:
      return playClip({.file = "vx_csb/CF_niupai_3_jiangjiao_animate.csb",
                       .covers = "chengpin",
                       .adds = kSauceOnPlate,
                       .loopSound = kPourSound,
                       .seconds = 1.42f,
                       .next = STEP_NIUPAI_END3});
    case STEP_NIUPAI_END3:
      return finishDish();
  }
}

void NiuPai3View::askToPlateSteak() {
  const auto release = [this] {
    // Let go before the steak has reached the plate, the fried steak goes back to the pan and the
    // step does not change, so the player can try again.
    if (!ui(kPlatedSteak).isVisible()) return reveal(kFriedSteak);
    useUp(ui("cailiao/muchan"));
    changeStep(kTakeSauce);
  };
  askToUse({.item = "cailiao/muchan",
            .drag = kSpatula,
            .tip = kSpatulaTip,
            .onMove = [this](Vec2 tip) { carrySteak(tip); },
            .onRelease = release});
}

void NiuPai3View::carrySteak(Vec2 tip) {
  if (getIsClickNode(&ui(kFriedSteak), tip)) {
    conceal(kFriedSteak);
    loadSpatula("VX/CF/niupai/chengpin_3.png", {63.3f, 17}, 0.66f);
  } else if (getDropingView()->childCount() > 0 && getIsClickNode(&ui(kPlate), tip)) {
    hideCopy();
    playClip({.file = "vx_csb/CF_niupai_3_zhuang_animate.csb",
              .covers = "chengpin",
              .adds = kPlatedSteak,
              .sound = kPlopSound,
              .seconds = 0.5f});
  }
}

}  // namespace game
