/*
 * Plays the cutting of the orange in two parts. First it is cut along tagged lines, and partPieces
 * moves the pieces apart; then kSlice and kSliceLeaves repeat until three halves have each lost a
 * slice. pieceCount_ counts the slices and decides between another round and the end.
 */
#include "kitchen/Dots.h"
#include "recipes/juice/MiniGames.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kCutUp{346};
constexpr GAME_STEP kPiecesLeave{347};
constexpr GAME_STEP kSlice{348};
constexpr GAME_STEP kSliceLeaves{349};
constexpr GAME_STEP kDone{350};

constexpr int kSlices = 3;
// Tags of the lines; the two after these cut wedges.
constexpr int kHalvingLine = 1;
constexpr int kCrossLine = 2;

}  // namespace

void GuoZhiChongZiView::onRun() {
  open("vx_csb/CF_guozhi_chongzi.csb", {"chongzi_qie", "ban", "jindu_ban", "chongzi_ban", "jindu/*"}, kCutUp);
}

void GuoZhiChongZiView::decodeStep() {
  switch (step) {
    case kCutUp:
      return askToCut({.lines = "jindu/*",
                       .hint = Hint::HandAbove,
                       .turnsKnife = [](int line) { return line == kCrossLine; },
                       .onLine = [this](int line) { partPieces(line); },
                       .next = kPiecesLeave});
    case kPiecesLeave:
      sounds().playAddTool();
      reveal("chongzi_ban");
      conceal("chongzi_qie/Node_8/chengzi_1_29");
      return sendOff(ui("chongzi_qie"), kOneScreenRight, 1, kSlice);
    case kSlice:
      // Counts 0, 1 and 2 ask for a slice; at 3 the game is done.
      return pieceCount_ < kSlices ? askForSlice() : changeStep(kDone);
    case kSliceLeaves:
      return takeSliceAway();
    case kDone:
      return finish();
  }
}

void GuoZhiChongZiView::partPieces(int line) {
  if (line == kHalvingLine) {
    reveal("chongzi_qie");
    conceal("chongzi");
  } else if (line == kCrossLine) {
    shift(tagged("chongzi_qie/*", line), {0, -30}, 0.3f);
  } else {
    for (const Node* row : all("chongzi_qie/*")) {
      shift(tagged(row->children(), line), {0, row->name() == "Node_7" ? 30.f : -30.f}, 0.3f);
    }
  }
}

void GuoZhiChongZiView::askForSlice() {
  // The first half is already on the board, so it cross-fades into the one that can be sliced.
  // Later rounds reuse "ban", whose slice was sent off separately and must be revealed before the
  // half slides in.
  if (pieceCount_ == 0) {
    sounds().playClickToolDouDou();
    ui("chongzi_ban").run(fadeTo(0.4f, 0));
    fadeIn("ban", 0.4f);
  } else {
    reveal("ban/pi");
    bringNextPiece("ban");
  }
  setOpacityOf("jindu_ban/*", kUnseen);
  // The dots are shown here because the cut is asked for with showsLines off; the delay equals the
  // first round's fade.
  after(0.4f, [this] { dots::show(ui("jindu_ban"), true); });
  // A copy of the style is changed, so the other cuts keep their knife angle.
  DragStyle flatKnife = kKnife;
  flatKnife.rotation = -90;
  askToCut({.lines = "jindu_ban",
            .hint = Hint::HandAbove,
            .drag = flatKnife,
            .showsLines = false,
            .feel = {.growSeconds = 0.3f},
            .onLine = [this](int) { hideCopy(); },
            .next = kSliceLeaves});
}

void GuoZhiChongZiView::takeSliceAway() {
  // Counted before the half leaves, because kSlice tests the count as soon as it is gone.
  ++pieceCount_;
  sounds().playAddTool();
  sendOff(ui("ban/pi"), kOneScreenRight, 1);
  // The rest of the half waits for the one second that the slice needs to slide away.
  after(1, [this] {
    sounds().playAddTool();
    sendOff(ui("ban"), kOneScreenRight, 0.7f, kSlice);
  });
}

}  // namespace game
