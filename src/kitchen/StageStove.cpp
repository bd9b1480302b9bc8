// What a stage can ask for at the stove: its switch, the heat panel, the thermometer and stirring.
#include "kitchen/StageView.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr int kTickTag = 1;
// At heat level 0 a full column empties in 50 ticks of 0.1 s, about 5 s.
constexpr float kCoolingPerTick = 0.02f;
/// In single precision a hundred of these fall just short of 1, so a bar is full with the 101st.
constexpr float kProgressStep = 0.01f;
constexpr const char* kUp = "shang";
constexpr const char* kDown = "xia";

/// Grows a bar by one step, and tells whether that took it past the middle.
bool growPastHalf(Node& bar) {
  // True for just one step of a filling: once the bar stands at 0.5 or more, `before` fails the
  // test until the bar is emptied. The cap at 1 lets callers test for a full bar.
  const float before = bar.scale().x;
  bar.setScaleX(std::min(1.f, before + kProgressStep));
  return before < 0.5f && bar.scale().x >= 0.5f;
}

}  // namespace

void StageView::askToTapKnob(GAME_STEP next) {
  askToTap({.item = stove + "/luzao", .hand = HEAD_AT_NODE, .sound = switchSound, .next = next});
}

void StageView::askToTapFlame(GAME_STEP next) {
  askToTap({.item = stove + "/luzao_kai", .hand = HEAD_AT_NODE, .sound = switchSound, .next = next});
}

void StageView::bringHeatPanel(GAME_STEP next) {
  showHeatPanel();
  goOnAfter(kPopSeconds, next);
}

void StageView::showHeatPanel() {
  popIn("mianban");
  conceal("mianban/du/*");
}

// The task goes with the step, but the level is a member and carries over to later steps. Only the
// start of the touch is tested against the button, so the release counts wherever the finger
// lifts.
void StageView::allowHeatButton(const char* button, Callback onChange) {
  Node& key = ui("mianban").at(button);
  const int change = std::string_view(button) == kUp ? 1 : -1;
  const auto release = [this, change, onChange = std::move(onChange)](const Touch&) {
    sounds().playClickToolDouDou();
    heatLevel_ = std::clamp(heatLevel_ + change, 0, kFullHeat);
    int index = 0;
    // At level 3 the lamps with index 0, 1 and 2 show and the rest hide, so `all` has to yield
    // them in the order in which they light up.
    for (Node* lamp : all("mianban/du/*")) lamp->setVisible(index++ < heatLevel_);
    if (onChange) onChange();
  };
  addTask({key, [&key](const Touch& touch) { return getIsClickNode(&key, touch.location); }, nullptr, release});
}

// The early return lets the thermometer call this on every tick without piling up hands.
void StageView::pointAtHeatButton(const char* button) {
  if (hands().hasClickHead()) return;
  // The panel may still be growing; the hand goes where the button will be.
  Node& panel = ui("mianban");
  const Vec2 scale = panel.scale();
  panel.setScale(1);
  hands().addClickHead(panel.at(button));
  panel.setScale(scale);
}

// Only one button gets a task. Going from level 1 to 3 takes two taps on it, and the callback lets
// the first pass. `level` must lie within 0 and kFullHeat, where the clamp stops, or it is never
// met.
void StageView::askToSetHeat(int level, GAME_STEP next) {
  const char* button = level > heatLevel_ ? kUp : kDown;
  pointAtHeatButton(button);
  allowHeatButton(button, [this, level, next] {
    if (heatLevel_ != level) return;
    hands().removeClickHead();
    changeStep(next);
  });
}

void StageView::askToHoldHeat(HoldHeat hold) {
  popIn({"jindu", "wenduji"});
  ui("jindu/tiao").setScaleX(0);
  ui("wenduji/tiao").setScaleY(0);
  showHeatPanel();
  allowHeatButton(kUp);
  allowHeatButton(kDown);
  // The first tick runs at once, so the player need not wait 0.1 s for a hint. It has to come
  // before the next line, which moves `hold` away.
  tickThermometer(hold);
  run(forever({delay(0.1f), call([this, hold = std::move(hold)] { tickThermometer(hold); })}), kTickTag);
}

// Progress grows only while the heat is within `low` and `high`, limits included, and is kept
// while it is outside. Filling the bar takes 101 such ticks, about 10 s. With a risePerLevel of
// 0.01, level 3 lifts the column by 0.03 a tick.
void StageView::tickThermometer(const HoldHeat& hold) {
  // leaveStep drops the button tasks, so the heat cannot be changed while the panel shrinks.
  const auto putAway = [this] {
    stopAction(kTickTag);
    leaveStep();
    hands().removeClickHead();
    popOut({"jindu", "wenduji", "mianban"});
  };
  Node& column = ui("wenduji/tiao");
  const float change = heatLevel_ > 0 ? hold.risePerLevel * static_cast<float>(heatLevel_) : -kCoolingPerTick;
  const float heat = std::clamp(column.scale().y + change, 0.f, 1.f);
  column.setScaleY(heat);
  // Without `onBoilOver` the column just rests at 1 and is judged against the band like any other
  // heat.
  if (heat >= 1 && hold.onBoilOver) {
    putAway();
    return hold.onBoilOver();
  }
  if (heat < hold.low || heat > hold.high) return pointAtHeatButton(heat < hold.low ? kUp : kDown);

  hands().removeClickHead();
  Node& bar = ui("jindu/tiao");
  const bool passedHalf = growPastHalf(bar);
  if (hold.onProgress) hold.onProgress(bar.scale().x);
  if (passedHalf && hold.onHalf) hold.onHalf();
  if (bar.scale().x < 1) return;
  putAway();
  goOn(nullptr, hold.next);
}

void StageView::fillBarIn(float seconds) {
  popIn("jindu");
  ui("jindu/tiao").setScaleX(0);
  ui("jindu/tiao").run(scaleTo(seconds, 1));
}

// `boiling` is kept as a pointer for that second, so its text must live that long; the file name
// is copied.
void StageView::comeToTheBoil(const char* warming, const char* boiling, const std::string& risingFile,
                              const std::string& boilingFile) {
  removeClip(warming);
  addClip(risingFile, boiling, false).after(1, [this, boiling, boilingFile] {
    removeClip(boiling);
    addClip(boilingFile, boiling, true);
  });
}

void StageView::askToStir(const Stir& stir) {
  constexpr float kReach = 100;
  constexpr const char* kFirstClip = "chao1_animate";
  constexpr const char* kSecondClip = "chao2_animate";
  Node& area = ui("chao");
  Node& bar = ui("jindu/tiao");
  popIn("jindu");
  bar.setScaleX(0);
  conceal(stir.covers);
  addClip(stir.clip, kFirstClip, true);

  const auto work = [this, stir, &area, &bar](Vec2 tip) {
    if (!getIsClickNodeRect(&area, tip, kReach)) return;
    sounds().playTimeEffect(kStirSound);
    if (bar.scale().x >= 1) return;
    if (growPastHalf(bar)) {
      removeClip(kFirstClip);
      addClip(stir.halfClip, kSecondClip, true);
    }
    if (bar.scale().x < 1) return;
    hands().removeGuideHead();
    if (!stir.keepsBar) popOut("jindu");
  };
  // Letting go early changes nothing here: the bar keeps its length and the next stirring goes on
  // from there. The step ends only with a release after the bar is full.
  const auto release = [this, stir, &bar] {
    if (bar.scale().x < 1) return;
    removeClip(kFirstClip);
    removeClip(kSecondClip);
    reveal(stir.covers);
    goOn(stir.then, stir.next);
  };
  askToUse({stir.tool, stir.hint, kSpatula, kSpatulaTip, false, [&area] { hands().addXuanZhuanGuideHead(area); }, work,
            release});
}

}  // namespace game
