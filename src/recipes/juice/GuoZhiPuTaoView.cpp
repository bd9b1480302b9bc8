/*
 * Plays the preparing of six grapes, each of which is skinned, halved, and freed of its seed
 * before its halves slide away. One set of nodes serves all six, so bringGrape has to undo what
 * the last round did. pieceCount_ goes up when the halves leave, and kGrapeComes uses it to choose
 * between the next grape and the end.
 */
#include "recipes/juice/MiniGames.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kGrapeComes{355};
constexpr GAME_STEP kSkin{356};
constexpr GAME_STEP kHalve{357};
constexpr GAME_STEP kCircleSeed{358};
constexpr GAME_STEP kSeedComesOut{359};
constexpr GAME_STEP kHalvesLeave{360};
constexpr GAME_STEP kDone{361};

constexpr int kGrapes = 6;
constexpr const char* kWhole = "putao/putao";
constexpr const char* kHalves = "putao/putao_qie";
constexpr const char* kSeed = "putao/putao_qie/he";

}  // namespace

void GuoZhiPuTaoView::onRun() {
  open("vx_csb/CF_guozhi_putao.csb", {"jindu", "jindu_he", kHalves}, kGrapeComes);
}

void GuoZhiPuTaoView::decodeStep() {
  // The skin may be rubbed from anywhere, even from the knife.
  shakeWhenUnwanted(step == kSkin ? Nodes{} : Nodes{"dao"});
  switch (step) {
    case kGrapeComes:
      // The count is 0 for the first grape and 5 for the sixth; at 6 the game is done.
      return pieceCount_ < kGrapes ? bringGrape() : changeStep(kDone);
    case kSkin:
      return askToSkin();
    case kHalve:
      return askToHalve();
    case kCircleSeed:
      return askToTrace({.line = "jindu_he",
                         .onAllLit = [] { sounds().playEffect(kCutSound); },
                         .advance = Advance::OnRelease,
                         .next = kSeedComesOut});
    case kSeedComesOut:
      sounds().playAddTool();
      // The next step is given to the lift, so the halves stay until the seed is on its way out.
      return liftOff(ui(kSeed), {0, 400}, kHalvesLeave);
    case kHalvesLeave:
      ++pieceCount_;
      sounds().playAddTool();
      return sendOff(ui("putao"), kOneScreenRight, 1, kGrapeComes);
    case kDone:
      return finish();
  }
}

void GuoZhiPuTaoView::bringGrape() {
  // The first grape is on the board from the start, so only the sound is played and the skinning
  // begins.
  if (pieceCount_ == 0) {
    sounds().playAddTool();
    return changeStep(kSkin);
  }
  // The seed is a child of the halves. It can be revealed here and still stays out of sight until
  // the grape is cut open.
  conceal(kHalves);
  reveal({kWhole, kSeed, "putao/pi/*"});
  // The seed and the skins were taken off in the last round, so full opacity is restored as well
  // as visibility.
  setOpacityOf({kSeed, "putao/pi/*"}, 255);
  bringNextPiece("putao", kSkin);
}

// Each piece of skin takes five moves to come off. The guide is added here, and so anew for every
// grape.
void GuoZhiPuTaoView::askToSkin() {
  hands().addGuideHeadZuoYou(ui(kWhole));
  askToRub({.pieces = "putao/pi/*",
            .movesPerPiece = 5,
            .takeOff =
                [this](Node& skin) {
                  // The skin leaves sideways, whereas the seed is lifted upwards.
                  liftOff(skin, {400, 0});
                },
            .next = kHalve});
}

void GuoZhiPuTaoView::askToHalve() {
  // Cutting the line swaps the whole grape for the halves, which also brings the seed into view
  // for kCircleSeed.
  const auto fallOpen = [this](int) {
    hideCopy();
    conceal(kWhole);
    reveal(kHalves);
  };
  // The one cutting line is used for all grapes, so its dots are made unseen again before each
  // cut.
  setOpacityOf("jindu/*", kUnseen);
  askToCut({.lines = "jindu", .hint = Hint::HandAbove, .onLine = fallOpen, .next = kCircleSeed});
}

}  // namespace game
