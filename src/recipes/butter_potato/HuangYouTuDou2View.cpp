/*
 * Runs the oven: the door opens, the tray goes in, the door closes, and a tap on the knob starts a
 * bake with two endings. At the done mark openTimingWindow lets the knob be tapped while the
 * pointer travels on, and whichever comes first decides between kPullDoorAgain and kBurnt. Both
 * endings go through stopOven, which halts the pointer. In the tutorial the pointer stops short of
 * the burnt mark, so the window waits for the player.
 */
#include "kitchen/popups/ShiBaiView.h"
#include "recipes/butter_potato/Stages.h"
#include "services/SoundManager.h"
#include "services/XinShouManager.h"

namespace game {
namespace {

constexpr GAME_STEP kPullDoor{11};
constexpr GAME_STEP kDoorOpens{12};
constexpr GAME_STEP kTrayGoesIn{13};
constexpr GAME_STEP kPushDoor{14};
constexpr GAME_STEP kDoorCloses{15};
constexpr GAME_STEP kSwitchOn{16};
constexpr GAME_STEP kBake{17};
constexpr GAME_STEP kBurnt{18};
constexpr GAME_STEP kSwitchOffInTime{19};
constexpr GAME_STEP kPullDoorAgain{20};
constexpr GAME_STEP kDoorOpensAgain{21};

/// The pointer's x on its bar.
constexpr float kDoneX = 162;
// Lies between the done mark at 162 and the burnt mark at 287, so the tutorial's pointer rests
// inside the window.
constexpr float kLessonX = 209;
constexpr float kBurntX = 287;

constexpr int kSkipPrice = 100;
constexpr const char* kDoorSound = "VX/CF/huangyoutudou/kaoxiangkai.mp3";

}  // namespace

void HuangYouTuDou2View::onRun() {
  loadUI("vx_csb/CF_huangyoutudou_2.csb");
  conceal({"guang", "menkai", "kaopan", "kaopan/panzhi/tudoushu", "kaopan/panzhi/tudouhu", "jindutiao", "jindu/*", "hu",
           "reqi_kao", "reqi"});
  goOnAfter(kAfterSwap, kPullDoor);
}

bool HuangYouTuDou2View::onTouchBegan(const Touch& touch) {
  // When this touch moves the lesson from 6 to 7, it is spent on that: the knob is pointed out and
  // StageView does not get the touch, so it cannot switch the oven off as well.
  if (!tutorial().advance(6, 7)) return StageView::onTouchBegan(touch);
  tutorial().addStep(ui("kaiguan"));
  return false;
}

void HuangYouTuDou2View::decodeStep() {
  switch (step) {
    case kPullDoor:
      return askToTrace({.line = "jindu/jindu1", .next = kDoorOpens});
    case kDoorOpens:
      return swingDoor(true, kTrayGoesIn);
    case kTrayGoesIn:
      sounds().playAddTool();
      return slideIn("kaopan", {ui("kaopan").position().x, -kReferenceSize.height}, 1, kPushDoor);
    case kPushDoor:
      return askToTrace({.line = "jindu/jindu2", .next = kDoorCloses});
    case kDoorCloses:
      return swingDoor(false, kSwitchOn);
    case kSwitchOn:
      return askToTap({.item = "kaiguan", .sound = kOvenKnobSound, .next = kBake});
    case kBake:
      return bake();
    case kSwitchOffInTime:
      return openTimingWindow();
    case kBurnt:
      return burn();
    case kPullDoorAgain:
      stopOven();
      sounds().playEffect(kDoorSound);
      ui("kaiguan").run(rotateTo(0.3f, 0));
      return askToTrace({.line = "jindu/jindu1", .next = kDoorOpensAgain});
    case kDoorOpensAgain:
      reveal("reqi");
      return swingDoor(true, STEP_HUANGYOUTUDOU_END2);
    case STEP_HUANGYOUTUDOU_END2:
      return finishStage();
  }
}

void HuangYouTuDou2View::swingDoor(bool open, GAME_STEP next) {
  // Both pictures of the door go first, since the clip names just the one for the door's new
  // state.
  conceal({"menguan", "menkai"});
  playClip({.file = open ? "vx_csb/CF_huangyoutudou_2_kai_animate.csb" : "vx_csb/CF_huangyoutudou_2_guan_animate.csb",
            .covers = open ? "menkai" : "menguan",
            .sound = kDoorSound,
            .seconds = 0.5f,
            .next = next});
}

void HuangYouTuDou2View::bake() {
  sounds().playLoopEffect(kBurnerSound);
  ui("kaiguan").run(rotateTo(0.3f, 40));
  reveal("guang");
  ui("guang").run(forever({fadeTo(0.5f, 100), fadeTo(0.5f, 255)}));
  popIn("jindutiao");
  // Ends after 4 seconds, before the pointer reaches the done mark at about 5.3: a delay of 0.3
  // and a run of 5.
  fadeIn("kaopan/panzhi/tudoushu", 4);
  after(0.3f, [this] { movePointer(kDoneX, 5, kSwitchOffInTime); });
}

// The change of step is the last action of the pointer's own sequence, so stopping the pointer
// also cancels the change.
void HuangYouTuDou2View::movePointer(float x, float seconds, NextStep next) {
  Node& pointer = ui("jindutiao/tou");
  pointer.run(sequence({moveTo(seconds, {x, pointer.position().y}), call([this, next] { goOn(nullptr, next); })}));
}

void HuangYouTuDou2View::openTimingWindow() {
  reveal("reqi_kao");
  const bool learning = tutorial().isRunning();  // The tutorial's potatoes cannot burn.
  if (!learning) {
    // The player has these 4 seconds, from 162 to 287, to tap the knob.
    movePointer(kBurntX, 4, kBurnt);
  } else if (tutorial().advance(5, 6)) {
    tutorial().addStep(ui("lvse"));
    // Names no next step, so the pointer just rests at 209 until the knob is tapped.
    movePointer(kLessonX, 1, {});
  }
  const auto endLesson = [] {
    if (tutorial().advance(7, 8)) tutorial().removeQuan();
  };
  askToTap({.item = "kaiguan",
            .hand = learning ? std::nullopt : std::optional(HEAD_CENTER),
            .sound = kOvenKnobSound,
            .then = endLesson,
            .next = kPullDoorAgain});
}

void HuangYouTuDou2View::stopOven() {
  sounds().stopLoopEffect(kBurnerSound);
  conceal("guang");
  // Without this, an oven switched off in time would still go on to kBurnt when the pointer
  // arrived.
  ui("jindutiao/tou").stopActions();
  popOut("jindutiao");
}

void HuangYouTuDou2View::burn() {
  stopOven();
  sounds().playEffect("VX/CF/huangyoutudou/kaohu.mp3");
  // The knob was not tapped in time, so the hand put there by openTimingWindow is still waiting.
  hands().removeClickHead();
  reveal("hu");
  fadeIn("kaopan/panzhi/tudouhu", 0.3f);
  // Opens after the burnt look has faded in. The popup gets the stage's parent, which must be a
  // StepView, as a failed cast to a reference throws; it also gets the step that finishes this
  // stage.
  after(0.3f, [this] { ShiBaiView::open(dynamic_cast<StepView&>(*parent()), kSkipPrice, STEP_HUANGYOUTUDOU_END2); });
}

}  // namespace game
