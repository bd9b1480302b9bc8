/*
 * Dresses the baked potatoes: the plate comes in, then pepper, bacon and butter are added in turn,
 * and the dish ends. Pepper and butter are dragged to the plate and followed by a clip, while
 * bacon is cut in a popup of its own, HuangYouTuDouPeiGenView, whose end brings the stage to
 * kBaconFalls. The toppings are nodes on the plate that start hidden.
 */
#include "recipes/butter_potato/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kPlateComes{23};
constexpr GAME_STEP kTakePepper{24};
constexpr GAME_STEP kSprinklePepper{25};
constexpr GAME_STEP kCutBacon{26};
constexpr GAME_STEP kBaconFalls{27};
constexpr GAME_STEP kTakeButter{28};
constexpr GAME_STEP kButterMelts{29};

const DragStyle kKnobOfButter{
    .file = "VX/CF/huangyoutudou/chengpin_5.png", .keepVisible = true, .scale = 1, .anchor = {0.54f, 0.62f}};

}  // namespace

void HuangYouTuDou3View::onRun() {
  loadUI("vx_csb/CF_huangyoutudou_3.csb");
  // The toppings are hidden one by one as well as the plate, so that the plate arrives without
  // them.
  conceal({"chengpin/cailiao/*", "chengpin"});
  goOnAfter(kAfterSwap, kPlateComes);
}

void HuangYouTuDou3View::decodeStep() {
  switch (step) {
    case kPlateComes:
      sounds().playAddTool();
      // Starts from the plate's own place with y negated, so a plate that belongs at y 300 would
      // set out from -300.
      return slideIn("chengpin", ui("chengpin").position() * Vec2{1, -1}, 0.8f, kTakePepper);
    case kTakePepper:
      return askToBring({.item = "hujiao", .target = "chengpin", .hint = Hint::DragHand, .next = kSprinklePepper});
    case kSprinklePepper:
      return playClip({.file = "vx_csb/CF_huangyoutudou_hujiao_animate.csb",
                       .covers = "chengpin",
                       .adds = "chengpin/cailiao/hujiao",
                       .loopSound = kSprinkleSound,
                       .seconds = 1.34f,
                       .next = kCutBacon});
    case kCutBacon:
      // The tap itself names no next step: the popup is given kBaconFalls, so the stage stays here
      // until the cutting is over.
      return askToTap(
          {.item = "peigen", .then = [this] { openMiniGame(create<HuangYouTuDouPeiGenView>(), kBaconFalls); }});
    case kBaconFalls:
      conceal("peigen/*");
      sounds().playClickToolDouDou();
      dropIn("chengpin/cailiao/peigen");
      return goOnAfter(0.3f, kTakeButter);
    case kTakeButter:
      // The drag carries a separate picture of a knob of butter, and the piece it is taken from is
      // neither hidden nor used up.
      return askToBring({.item = "huangyou",
                         .target = "chengpin",
                         .hint = Hint::DragHand,
                         .drag = kKnobOfButter,
                         .usesUp = false,
                         .next = kButterMelts});
    case kButterMelts:
      return playClip({.file = "vx_csb/CF_huangyoutudou_3_huangyou_animate.csb",
                       .covers = {"chengpin", "chengpin/cailiao/huangyou"},
                       .sound = "VX/CF/huangyoutudou/tonghua.mp3",
                       .seconds = 2,
                       .next = STEP_HUANGYOUTUDOU_END3});
    case STEP_HUANGYOUTUDOU_END3:
      return finishDish();
  }
}

void HuangYouTuDouPeiGenView::onRun() {
  loadPopup("vx_csb/CF_huangyoutudou_peigen.csb");
  conceal("jindu/*");
  askForStrips();
}

void HuangYouTuDouPeiGenView::askForStrips() {
  const auto fanOut = [this](int tag) { shift(tagged("peigen/*", tag), {static_cast<float>(30 - 3 * tag), 0}, 0.2f); };
  // The knife can be taken while the popup grows; only its hint waits.
  askToCut({.lines = "jindu/*", .hint = Hint::HandAbove, .hintAfter = kAfterOpening, .onLine = fanOut, .then = [this] {
              finish();
            }});
}

}  // namespace game
