/*
 * Runs three mini-games of the potato salad: mashing the potato, mixing the salad, and shelling
 * and chopping the egg. Mashing and mixing are shown by cross-fading through four pictures, with a
 * bar beside them. The potato's opacities are its only record of progress, read by both mash() and
 * isMashed(). The egg goes through two steps, first rubbed free of its shell and then cut along
 * tagged lines, whose tags tell which pieces move and how far.
 */
#include "recipes/potato_salad/MiniGames.h"

#include "engine/widgets/LoadingBar.h"
#include "kitchen/CrossFade.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kShellEgg{65};
constexpr GAME_STEP kChopEgg{66};
/// The egg's lines from this tag on run along it, and are cut with the knife turned.
constexpr int kFirstLengthwiseTag = 4;

}  // namespace

void TuDouShaLaTuDouNiView::onRun() {
  loadPopup("vx_csb/CF_tudoushala_tudouni.csb");
  setOpacityOf({"kuang/tudou2", "kuang/tudou3", "kuang/tudou4"}, 0);
  ui<LoadingBar>("jindutiao/bar").setPercent(0);
  // This game has no steps: askToMash stays in force until the potato is done.
  after(kAfterOpening, [this] { askToMash(); });
}

void TuDouShaLaTuDouNiView::askToMash() {
  const auto begin = [this] {
    sounds().playLoopEffect(kMixerSound);
    popIn("jindutiao");
    hands().addXuanZhuanGuideHead(ui("kuang/tudou1"));
  };
  // Letting go stops the sound and takes the bar away, and taking the mixer again brings both
  // back. The game finishes here and not in mash(), so it ends on a release.
  const auto pause = [this] {
    popOut("jindutiao");
    sounds().stopLoopEffect(kMixerSound);
    if (isMashed()) finish();
  };
  askToUse({.item = "jiaobanji",
            .drag = {.file = "VX/CF/tudoushalan/jiaoban/jiaobanji.png"},
            .tip = {-0.32f, 0.52f},
            .onTake = begin,
            .onMove = [this](Vec2 tip) { mash(tip); },
            .onRelease = pause});
}

// Moves the fade on by one stage for each move of the tip over the picture now showing. The
// CrossFade is made anew each time, so the progress lies in the pictures themselves. current()
// must be 1 to 3 here, since it indexes three percentages and the picture after it is read.
void TuDouShaLaTuDouNiView::mash(Vec2 tip) {
  constexpr float kPercentBefore[] = {0, 33, 67};
  const CrossFade potato{ui("kuang"), "tudou", 4};
  const int number = potato.current();
  if (!getIsClickNode(&potato.picture(number), tip)) return;
  potato.advance();
  const float faded = static_cast<float>(potato.picture(number + 1).opacity()) / 255;
  // Each of the three fades fills about a third of the bar. With picture 3 at opacity 51 during
  // the second fade, it shows 33 + 33 * 0.2 = 39.6; the last fade ends at 67 + 33 = 100.
  ui<LoadingBar>("jindutiao/bar").setPercent(kPercentBefore[number - 1] + 33 * faded);
  // The rest runs on the move that makes the last picture opaque, while the mixer is still held;
  // finish() is left to the release.
  if (!isMashed()) return;
  particles().addWanChengParticle(ui("kuang"), true);
  hands().removeGuideHead();
  sounds().stopLoopEffect(kMixerSound);
  hideCopy();
  useUp(ui("jiaobanji"));
}

void TuDouShaLaJiaoBanView::onRun() {
  loadPopup("vx_csb/CF_tudoushala_jiaoban.csb");
  setOpacityOf("kuang/!shala1", 0);
  JiaoBanView::onRun();
}

void TuDouShaLaJiaoBanView::addJinDu() {
  auto& bar = ui<LoadingBar>("jindu/bar");
  CrossFade{ui("kuang"), "shala", 4}.advance();
  // The test looks further ahead than the step it takes. At 98 the sum is 99.31, so the bar moves
  // to 98.67; at 99 it is 100.31, so the mixing ends without the bar being set again.
  if (bar.percent() + 1.31 < 100) return bar.setPercent(bar.percent() + 0.67f);
  addEndAction(true);
}

void TuDouShaLaJiDanView::onRun() {
  loadPopup("vx_csb/CF_tudoushala_jidan.csb");
  conceal({"jindutiao", "dao", "jindu/*"});
  ui<LoadingBar>("jindutiao/bar").setPercent(0);
  goOnAfter(kAfterOpening, kShellEgg);
}

void TuDouShaLaJiDanView::decodeStep() {
  switch (step) {
    case kShellEgg:
      return askToShell();
    case kChopEgg:
      sounds().playAddTool();
      popOut("jindutiao");
      // The knife rises from below the screen at its own x. No next step is given, so the step
      // stays kChopEgg and chopping starts from the callback once the knife has arrived.
      return slideIn("dao", {ui("dao").position().x, -kReferenceSize.height}, 1, {}, [this] { askToChop(); });
  }
}

void TuDouShaLaJiDanView::askToShell() {
  hands().addGuideHeadZuoYou(ui("zhenban"));
  popIn("jindutiao");
  askToRub({.pieces = "pi/*", .bar = "jindutiao/bar", .next = kChopEgg});
}

// There is no step after the cutting, so the closing callback puts the knife away and finishes the
// game.
void TuDouShaLaJiDanView::askToChop() {
  const auto putKnifeAway = [this] {
    useUp(ui("dao"));
    finish();
  };
  askToCut({.lines = "jindu/*",
            .hint = Hint::HandAbove,
            .turnsKnife = [](int tag) { return tag >= kFirstLengthwiseTag; },
            .onLine = [this](int tag) { partEgg(tag); },
            .then = putKnifeAway});
}

// The shift grows less negative with the tag, so neighbouring pieces are spread apart. Tags below
// 4 move whole columns in x: tag 1 by -27, tag 2 by -24, tag 3 by -21. From 4 on, the pieces with
// that tag in every column move in y: tag 4 by -24, tag 5 by -18.
void TuDouShaLaJiDanView::partEgg(int tag) {
  if (tag < kFirstLengthwiseTag) return shift(tagged("jidan/*", tag), {static_cast<float>(3 * tag - 30), 0}, 0.3f);
  for (const Node* column : all("jidan/*")) {
    shift(tagged(column->children(), tag), {0, static_cast<float>(6 * tag - 48)}, 0.3f);
  }
}

}  // namespace game
