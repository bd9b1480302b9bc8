/*
 * Plays the cutting of three strawberries, one after another, with the same nodes used for each. A
 * round goes from kStrawberryComes through kHalve to kHalvesLeave and back, and pieceCount_ counts
 * the rounds. The end is reached differently from the other steps: after the third strawberry it
 * is the lifting of the finger that leads to kDone.
 */
#include "recipes/juice/MiniGames.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kStrawberryComes{351};
constexpr GAME_STEP kHalve{352};
constexpr GAME_STEP kHalvesLeave{353};
constexpr GAME_STEP kDone{354};

constexpr int kStrawberries = 3;
/// The tag of the line that cuts off the top.
constexpr int kTopLine = 1;

}  // namespace

void GuoZhiCaoMeiView::onRun() {
  open("vx_csb/CF_guozhi_caomei.csb", {"jindu/*", "caomei_kai"}, kStrawberryComes);
}

void GuoZhiCaoMeiView::decodeStep() {
  switch (step) {
    case kStrawberryComes:
      return bringStrawberry();
    case kHalve:
      return askToHalve();
    case kHalvesLeave:
      ++pieceCount_;
      conceal("caomei/caomei");
      reveal("caomei_kai");
      // The halves stay in view for half a second before they slide away.
      return after(0.5f, [this] {
        sounds().playAddTool();
        sendOff(ui("caomei_kai"), kOneScreenRight, 0.7f, kStrawberryComes);
      });
    case kDone:
      return finish();
  }
}

// The knife may still be in the hand after the last cut, so the count is tested on release, once
// the base class has dealt with the touch.
void GuoZhiCaoMeiView::onTouchEnded(const Touch& touch) {
  FruitMiniGame::onTouchEnded(touch);
  if (pieceCount_ >= kStrawberries) changeStep(kDone);
}

void GuoZhiCaoMeiView::bringStrawberry() {
  if (pieceCount_ >= kStrawberries) return;  // Putting the knife down ends the game.
  // The first strawberry already lies on the board and needs no slide.
  if (pieceCount_ == 0) return changeStep(kHalve);
  // The last round concealed the fruit and lifted its top off, so both are restored before the
  // next one slides in.
  reveal("caomei/*");
  setOpacityOf("caomei/ye", 255);
  bringNextPiece("caomei", kHalve);
}

void GuoZhiCaoMeiView::askToHalve() {
  // The lines are used again for each strawberry, so they are hidden and their children made
  // unseen before every cut.
  for (Node* line : all("jindu/*")) {
    line->setName("jindu");
    line->setVisible(false);
    setOpacityOf(line->children(), kUnseen);
  }
  const auto takeTopOff = [this](int line) {
    if (line == kTopLine) liftOff(ui("caomei/ye"), {0, 400});
  };
  askToCut({.lines = "jindu/*",
            .hint = Hint::HandAbove,
            .staysInHand = true,
            .turnsKnife = [](int line) { return line <= kTopLine; },
            .onLine = takeTopOff,
            .advance = Advance::AtOnce,
            .next = kHalvesLeave});
}

}  // namespace game
