/*
 * Runs the garlic mini-game: the skin and then the bulb are rubbed apart, and the cloves are
 * crushed and peeled one after another. Both rubbing steps go through askToRubOff and share one
 * progress bar. The steps from kCloveComes to kCloveLeaves form a loop on the same nodes, with
 * pieceCount_ holding the number of cloves finished.
 */
#include "engine/widgets/LoadingBar.h"
#include "recipes/fried_fish/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kRubSkinOff{174};
constexpr GAME_STEP kSkinIsOff{175};
constexpr GAME_STEP kBreakBulb{176};
constexpr GAME_STEP kStalkLeaves{177};
constexpr GAME_STEP kCloveComes{178};
constexpr GAME_STEP kCrush{179};
constexpr GAME_STEP kCloveSplits{180};
constexpr GAME_STEP kPeel{181};
constexpr GAME_STEP kCloveLeaves{182};
constexpr GAME_STEP kDone{183};

constexpr int kCloves = 3;

void flingAside(Node& piece) {
  // Each piece flies 400 to the left or to the right, at random, and fades on the way.
  piece.run(together({moveBy(0.5f, {randomBelow(2) == 1 ? -400.f : 400.f, 0}), fadeTo(0.5f, 0)}));
}

}  // namespace

void JianSanWenYuSuanView::onRun() {
  loadPopup("vx_csb/CF_jianyu_suan.csb");
  conceal({"jindutiao", "dan/*", "jindu", "jindu_pi"});
  goOnAfter(kAfterOpening, kRubSkinOff);
}

void JianSanWenYuSuanView::decodeStep() {
  switch (step) {
    case kRubSkinOff:
      return askToRubOff("pi/*", kPeelSound, kSkinIsOff);
    case kSkinIsOff:
      popOut("jindutiao");
      // Gives the bar time to leave, since the next step empties it and pops it in again.
      return goOnAfter(0.5f, kBreakBulb);
    case kBreakBulb:
      return askToRubOff("ban/*", "VX/CF/jianyu/baisuan.mp3", kStalkLeaves);
    case kStalkLeaves:
      popOut("jindutiao");
      return sendOff(ui("ban"), kOneScreenRight, 1, kCloveComes);
    case kCloveComes:
      return bringClove();
    case kCrush:
      return askToTrace({.line = "jindu", .next = kCloveSplits});
    case kCloveSplits:
      return crushClove();
    case kPeel:
      return askToTrace({.line = "jindu_pi", .feel = {.scrapeSound = kPeelSound}, .next = kCloveLeaves});
    case kCloveLeaves:
      return takeCloveAway();
    case kDone:
      return finish();
  }
}

void JianSanWenYuSuanView::askToRubOff(const char* pieces, const char* sound, GAME_STEP next) {
  ui<LoadingBar>("jindutiao/bar").setPercent(0);
  popIn("jindutiao");
  hands().addGuideHeadZuoYou(ui("kuang"));
  askToRub({.pieces = pieces, .sound = sound, .takeOff = flingAside, .bar = "jindutiao/bar", .next = next});
}

void JianSanWenYuSuanView::bringClove() {
  // The first clove fades in where the broken bulb fades out. Later ones have no bulb to come from
  // and slide in from a screen's width to the left.
  if (pieceCount_ > 0) return slideIn("dan/dan", ui("dan/dan").position() - kOneScreenRight, 1, kCrush);
  ui("ban_dan").run(sequence({fadeTo(0.3f, 0), hide()}));
  fadeIn("dan/dan", 0.3f);
  goOnAfter(0.3f, kCrush);
}

void JianSanWenYuSuanView::crushClove() {
  sounds().playEffect("VX/CF/jianyu/pai.mp3");
  fadeIn({"dan/pi", "dan/sui"}, 0.5f);
  // The whole clove is needed again in the next round, where it slides in without a fade. Its
  // opacity is therefore put back to 255, after hide() so that it doesn't flash up.
  const auto askToPeel = [this] {
    setOpacityOf("dan/dan", 255);
    changeStep(kPeel);
  };
  ui("dan/dan").run(sequence({fadeTo(0.5f, 0), hide(), call(askToPeel)}));
}

void JianSanWenYuSuanView::takeCloveAway() {
  sounds().playClickToolDouDou();
  sendOff(ui("dan/pi"), {0, kReferenceSize.height}, 0.5f);
  // The count goes up before the comparison: after the first clove 1 < 3 brings another, and after
  // the third 3 < 3 fails and leads to kDone.
  after(0.5f, [this] { sendOff(ui("dan/sui"), kOneScreenRight, 1, ++pieceCount_ < kCloves ? kCloveComes : kDone); });
}

}  // namespace game
