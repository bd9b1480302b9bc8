/*
 * Leads the player through the onion as a chain of steps, each of which names its successor: both
 * ends off, a traced turn, the halving, the rubbing and the slicing. `decodeStep` starts whatever
 * the current step asks for, and the gesture or a delay moves on to the next. The layout changes
 * from the `yangcong` art to the `qupi` art between halving and rubbing, with a short cross-fade.
 * The tags of lines, halves and slices tie a gesture to the node it acts on.
 */
#include "kitchen/minigames/YangCongPiView.h"

#include "engine/widgets/LoadingBar.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kTrimEnds{376};
constexpr GAME_STEP kTurn{377};
constexpr GAME_STEP kHalve{378};
constexpr GAME_STEP kHalvesPart{379};
constexpr GAME_STEP kRubSkinOff{380};
constexpr GAME_STEP kSlice{381};
constexpr GAME_STEP kDone{382};

/// The tag of the root end's line, and of the left half.
constexpr int kLeft = 1;

}  // namespace

void YangCongPiView::onRun() {
  loadPopup("vx_csb/CF_yangcongpi.csb");
  conceal({"jindutiao", "yangcong/jindu/*", "yangcong/yangcong_qie", "yangcong/xuanzhuan", "yangcong/jindu1", "qupi",
           "qupi/jindu/*"});
  ui<LoadingBar>("jindutiao/bar").setPercent(0);
  shakeWhenUnwanted("dao");
  goOnAfter(kAfterOpening, kTrimEnds);
}

void YangCongPiView::decodeStep() {
  const auto turn = [this] {
    sounds().playAddTool();
    ui("yangcong/yangcong").setRotation(90);
  };
  const auto partSlice = [this](int tag) {
    // The x offset grows by 4 from slice to slice, -30 for tag 1 and -26 for tag 2, so the slices
    // spread out instead of moving as one block.
    shift(tagged("qupi/yangcong/*", tag), {static_cast<float>(4 * tag - 34), 0}, 0.3f);
  };
  switch (step) {
    case kTrimEnds:
      return askToCut({.lines = "yangcong/jindu/*",
                       .hint = Hint::HandAbove,
                       .keepsDots = true,
                       .onLine = [this](int tag) { cutOffEnd(tag); },
                       .next = kTurn});
    case kTurn:
      return askToTrace({.line = "yangcong/xuanzhuan", .advance = Advance::OnRelease, .then = turn, .next = kHalve});
    case kHalve:
      return askToCut({.lines = "yangcong/jindu1",
                       .hint = Hint::HandAbove,
                       .advance = Advance::AtOnce,
                       .then = [this] { hideCopy(); },
                       .next = kHalvesPart});
    case kHalvesPart:
      return partHalves();
    case kRubSkinOff:
      return askToRubSkinOff();
    case kSlice:
      // The bar measures the rubbing only, so it leaves before the slicing starts.
      popOut("jindutiao");
      return askToCut(
          {.lines = "qupi/jindu/*", .hint = Hint::HandAbove, .keepsDots = true, .onLine = partSlice, .next = kDone});
    case kDone:
      return finish();
  }
}

void YangCongPiView::cutOffEnd(int tag) {
  if (tag == kLeft) return slideOut("yangcong/wei", kOneScreenLeft, 1);
  hideCopy();
  slideOut("yangcong/tou", kOneScreenRight, 1);
}

void YangCongPiView::partHalves() {
  conceal("yangcong/yangcong");
  reveal("yangcong/yangcong_qie");
  for (Node* half : all("yangcong/yangcong_qie/*")) {
    half->run(sequence({moveBy(0.4f, {half->tag() == kLeft ? -80.f : 80.f, 0}), fadeTo(0.3f, 0)}));
  }
  // The halves move for 0.4 s and then fade for 0.3 s. Going on after 0.4 s lets the `qupi` art
  // fade in while they fade out.
  goOnAfter(0.4f, kRubSkinOff);
}

// Hints are both added and removed through this mapping, so that a removal finds the node its hint
// was put on.
Node& YangCongPiView::hintPlace(int half) const {
  return ui(half == kLeft ? "qupi/yangcong/@1" : "qupi/yangcong/@4");
}

void YangCongPiView::askToRubSkinOff() {
  reveal("qupi");
  fadeIn({"qupi/yangcong", "qupi/pi"}, 0.3f);
  popIn("jindutiao");
  for (const Node* half : all("qupi/pi/*")) hands().addGuideHeadZuoYou(hintPlace(half->tag()));
  const auto onPiece = [this](const Node& piece, int) {
    const Node& half = *piece.parent();
    // A piece at opacity 255 has not been rubbed yet. The half keeps its hints until none of its
    // pieces is left at that value.
    if (std::ranges::count(half.children(), 255, &Node::opacity) > 0) return;
    hands().removeGuideHead(hintPlace(half.tag()));  // Its arrow,
    hands().removeGuideHead(hintPlace(half.tag()));  // and its hand.
  };
  askToRub({.pieces = {"qupi/pi/@0/*", "qupi/pi/@1/*"}, .bar = "jindutiao/bar", .onPiece = onPiece, .next = kSlice});
}

}  // namespace game
