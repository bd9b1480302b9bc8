/*
 * Plays the stage where the shrimps are fried and served. decodeStep starts the action of the
 * current step, and most actions are handed the step to go to next: light the burner, set the
 * heat, warm the oil, drop the shrimps in, fry, put out the flame, and move the shrimps to the
 * plate with tongs. The burner and frying sounds are loops that run across several steps and are
 * both stopped in kServe. While serving, the visibility of the nodes in the pan and on the plate
 * is the record of how far the player has got.
 */
#include "recipes/fried_shrimp/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kSwitchOn{152};
constexpr GAME_STEP kPanelComes{153};
constexpr GAME_STEP kTurnHeatUp{154};
constexpr GAME_STEP kOilHeats{155};
constexpr GAME_STEP kShrimpsCome{156};
constexpr GAME_STEP kDropShrimpsIn{157};
constexpr GAME_STEP kFry{158};
// The numbers do not give the order of play: frying (158) leads to 160, that leads to 159, and 161
// ends the stage.
constexpr GAME_STEP kSwitchOff{160};
constexpr GAME_STEP kServe{159};

constexpr Vec2 kTongsTip{-0.62f, -0.03f};
constexpr const char* kFryingClip = "zha_animate";
constexpr const char* kPlate = "chengpin/chengpin";
constexpr const char* kServedShrimps = "chengpin/chengpin/*";

}  // namespace

void ZhaXia3View::onRun() {
  stove = "guo";
  switchSound = kOvenKnobSound;
  loadUI("vx_csb/CF_zhaxia_3.csb");
  conceal({"guo/luzao_kai", "jindu", "wenduji", "mianban", "chaoguo/xia/*", "chaoguo/shu", "panzi", "chengpin",
           kServedShrimps, "jiazi", "jiazi/xia", "reqi"});
  // The bar starts flat so that kOilHeats can grow it to 0.75 of its height.
  ui("wenduji/tiao").setScaleY(0);
  ui("reqi").setZ(2);
  goOnAfter(kAfterSwap, kSwitchOn);
}

void ZhaXia3View::decodeStep() {
  switch (step) {
    case kSwitchOn:
      return askToTapKnob(kPanelComes);
    case kPanelComes:
      sounds().playLoopEffect(kBurnerSound);
      reveal({"reqi", "guo/luzao_kai"});
      return bringHeatPanel(kTurnHeatUp);
    case kTurnHeatUp:
      return askToSetHeat(kFullHeat, kOilHeats);
    case kOilHeats:
      popOut("mianban");
      popIn("wenduji");
      ui("wenduji/tiao").run(scaleTo(2, {1, 0.75f}));
      // The wait is as long as the bar's growth, so the gauge leaves only after the bar has
      // stopped.
      return goOnAfter(2, kShrimpsCome);
    case kShrimpsCome:
      popOut("wenduji");
      return slideIn("panzi", ui("panzi").position() + kOneScreenRight, 1, kDropShrimpsIn);
    case kDropShrimpsIn:
      return askForShrimps();
    case kFry:
      return fry();
    case kSwitchOff:
      popOut("jindu");
      return askToTapFlame(kServe);
    case kServe:
      sounds().stopLoopEffect(kFryingSound);
      sounds().stopLoopEffect(kBurnerSound);
      removeClip(kFryingClip);
      conceal({"guo/luzao_kai", "chaoguo/xia"});
      // fry() concealed the whole of "chaoguo" behind the clip, so the parent must be revealed
      // along with its cooked shrimps.
      reveal({"chaoguo", "chaoguo/shu"});
      slideIn("chengpin", ui("chengpin").position() + kOneScreenRight, 1);
      return askToServe();
    case STEP_ZHAXIA_END3:
      return finishDish();
  }
}

void ZhaXia3View::askForShrimps() {
  const auto drop = [this](Node&) {
    // Each arrival uses up one hidden node, so "chaoguo/xia" needs at least as many nodes as the
    // plate has shrimps; the result is dereferenced at once.
    Node* shrimp = firstHidden("chaoguo/xia/*");
    sounds().playClickToolDouDou();
    dropIn(*shrimp);
    // Only the drop that fills the first place starts the loop, so later shrimps do not start it
    // again.
    if (shrimp == &ui("chaoguo/xia/@0")) sounds().playLoopEffect(kFryingSound);
  };
  askToBring({.item = "panzi/*",
              .target = "chaoguo",
              .hint = Hint::DragHand,
              .onArrive = drop,
              .advance = Advance::OnRelease,
              .until = [this] { return areUsedUp("panzi/*"); },
              .next = kFry});
}

void ZhaXia3View::fry() {
  constexpr float kSeconds = 5;
  shift("panzi", kOneScreenRight, 1);
  fillBarIn(kSeconds);
  // The clip stands in for the pan until kServe removes it. The progress bar and the step change
  // share kSeconds, so they end together.
  conceal("chaoguo");
  addClip("vx_csb/CF_zhaxia_3_youzha_animate.csb", kFryingClip, false);
  goOnAfter(kSeconds, kSwitchOff);
}

void ZhaXia3View::askToServe() {
  const auto release = [this] {
    // Letting go while a served shrimp is still hidden leaves the step unchanged; the stage ends
    // only on a release after the last one is on the plate.
    if (firstHidden(kServedShrimps)) return;
    useUp(ui("jiazi"));
    changeStep(STEP_ZHAXIA_END3);
  };
  askToUse({.item = "jiazi",
            .hint = Hint::SlideIn,
            .tip = kTongsTip,
            .onTake = [this] { setTongsFull(areTongsFull()); },
            .onMove = [this](Vec2 tip) { moveTongs(tip); },
            .onRelease = release});
}

// Switches between picking up and putting down. Empty tongs look for a cooked shrimp under the tip
// and conceal it; full tongs look for the plate and show its next hidden shrimp. A hit flips the
// state, so one shrimp is carried at a time, and a miss changes nothing.
void ZhaXia3View::moveTongs(Vec2 tip) {
  const bool full = areTongsFull();
  Node* reached = firstHit(all(full ? kPlate : "chaoguo/shu/*"), tip);
  if (!reached) return;
  sounds().playClickToolDouDou();
  if (full) {
    dropIn(*firstHidden(kServedShrimps));
  } else {
    conceal(*reached);
  }
  setTongsFull(!full);
}

// Keeps the "jiazi" node and the dragged view showing the same load, so it may run only while
// there is a dragged view. onTake passes the current state back in, which brings the view into
// line and puts up the guide.
void ZhaXia3View::setTongsFull(bool full) {
  const Node& tongs = *getDropingView();
  ui("jiazi/xia").setVisible(full);
  tongs.at("xia").setVisible(full);
  tongs.at("jiazi").setRotation(full ? 8 : 0);
  hands().removeGuideHead();
  // The guide points to where the tongs must go next. Once no served shrimp is hidden, the old
  // guide is removed and none replaces it.
  if (firstHidden(kServedShrimps)) hands().addGuideHead(ui(full ? kPlate : "chaoguo"));
}

}  // namespace game
