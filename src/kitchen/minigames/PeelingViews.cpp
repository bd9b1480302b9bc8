/*
 * Peels in a loop of three steps per strip: a stroke along a line, the clip of the strip coming
 * off, and the count. `strokeCount_` holds the strips finished so far and picks the next line; it
 * rises only in the count step, which goes back to the stroke until the vegetable's number is
 * reached.
 */
#include "kitchen/minigames/PeelingViews.h"

#include "engine/widgets/LoadingBar.h"

namespace game {

void PeelingView::onRun() {
  loadPopup(std::string("vx_csb/CF_") + vegetable_.word + "pi.csb");
  conceal({"jindu/*", "dao"});
  showProgress(0);
  goOnAfter(kAfterOpening, vegetable_.takePeeler);
}

void PeelingView::decodeStep() {
  if (step == vegetable_.takePeeler) {
    askForStroke();
  } else if (step == vegetable_.stripOff) {
    takeStripOff();
  } else if (step == vegetable_.count) {
    showProgress(++strokeCount_);
    if (strokeCount_ < vegetable_.strokes) return changeStep(vegetable_.takePeeler);
    finish();
  }
}

void PeelingView::askForStroke() {
  const auto putPeelerAway = [this] {
    useUp(ui("dao"));
    hideCopy();
    onDropEnd({});
  };
  askToCut({.lines = "jindu/@" + std::to_string(strokeCount_),
            .hint = Hint::SlideIn,
            .drag = {.anchor = {0.74f, 0.42f}},
            .tip = {-0.48f, 0.31f},
            .sound = "",
            .advance = Advance::AtOnce,
            .then = putPeelerAway,
            .next = vegetable_.stripOff});
}

void PeelingView::takeStripOff() {
  const int strip = strokeCount_ + 1;
  const std::string word = vegetable_.word;
  conceal(tagged("zhenban/pi/*", strip));
  if (vegetable_.barRunsAhead) showProgress(strip);
  playClip({.file = "vx_csb/CF_" + word + "pi_animate.csb",
            .animation = word + "_" + std::to_string(strip),
            .covers = "zhenban",
            .sound = "VX/CF/huangyoutudou/tudou.mp3",
            .seconds = 0.34f,
            .z = -1,  // Under the fading line and the bar.
            .next = vegetable_.count});
}

void PeelingView::showProgress(int strokes) {
  // Three strokes of 33.3 end at 99.9, five of 20 at 100.
  ui<LoadingBar>("jindutiao/bar").setPercent(static_cast<float>(strokes) * vegetable_.percentPerStroke);
}

}  // namespace game
