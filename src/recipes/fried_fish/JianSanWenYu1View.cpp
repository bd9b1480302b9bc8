/*
 * Takes the fillet to the sink, opens the tap, has the fish rubbed clean and closes the tap again.
 * decodeStep sets up one step at a time and passes along the number of the step to follow. During
 * washing each move goes through rubFish, which fades the dirty picture out and the clean one in
 * until areUsedUp holds for the dirty one.
 */
#include "recipes/fried_fish/Stages.h"
#include "services/ParManager.h"

namespace game {
namespace {

constexpr GAME_STEP kTakeFish{162};
constexpr GAME_STEP kOpenTap{163};
constexpr GAME_STEP kWash{164};
constexpr GAME_STEP kCloseTap{165};

// Two pictures in the sink: washing fades the one into the other.
constexpr const char* kDirty = "yupai_xi";
constexpr const char* kClean = "yupai_xi_hao";
constexpr int kOpacityPerMove = 2;

}  // namespace

void JianSanWenYu1View::onRun() {
  loadSink("vx_csb/CF_jianyu_1.csb");
  setOpacityOf({kDirty, kClean}, kUnseen);
  conceal("shui_pen");
  goOnAfter(kAfterLoading, kTakeFish);
}

void JianSanWenYu1View::decodeStep() {
  const auto land = [this](Node&) {
    // Both pictures start at kUnseen, so the fish shows in the sink from its arrival on.
    ui(kDirty).setOpacity(255);
    particles().addWanChengXiaoParticle(ui(kDirty), true);
  };
  switch (step) {
    case kTakeFish:
      return askToBring({.item = "yupai",
                         .target = kDirty,
                         .hint = Hint::DragHand,
                         .onArrive = land,
                         .advance = Advance::OnRelease,
                         .next = kOpenTap});
    case kOpenTap:
      return askToOpenTap(kWash);
    case kWash:
      runWater("shui_pen");
      hands().addGuideHeadZuoYou(ui(kDirty));
      return askToTurn({.item = kDirty,
                        .onMove = [this] { rubFish(); },
                        .until = [this] { return areUsedUp(kDirty); },
                        .next = kCloseTap});
    case kCloseTap:
      return askToCloseTap(STEP_JIANSANWENYU_END1);
    case STEP_JIANSANWENYU_END1:
      return finishWashing();
  }
}

void JianSanWenYu1View::rubFish() {
  Node& dirty = ui(kDirty);
  Node& clean = ui(kClean);
  dirty.setOpacity(dirty.opacity() - kOpacityPerMove);
  if (dirty.opacity() == 0) particles().addWanChengXiaoParticle(dirty, true);
  // The two opacities add up to 255: after 50 moves dirty is at 155 and clean at 100, and the bar
  // is scaled to 100/255, about 0.39.
  clean.setOpacity(255 - dirty.opacity());
  // The finger turns the dirty picture, so the clean one copies its angle to stay aligned while
  // both show through.
  clean.setRotation(dirty.rotation());
  ui("jindu/tiao").setScaleX(static_cast<float>(clean.opacity()) / 255);
}

}  // namespace game
