/*
 * Plays the stage in which two patties are fried on both sides, stacked on a bun and topped with
 * sauce. decodeStep() starts the action of each step. Flipping and stacking each stay within one
 * step, in which the spatula's move callbacks handle one patty at a time until none is left. A
 * patty's tag links its raw, fried and stacked nodes and picks its clips.
 */
#include "recipes/burger/Stages.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kTakeOil{258};
constexpr GAME_STEP kPourOil{259};
constexpr GAME_STEP kLightStove{260};
constexpr GAME_STEP kTakePatties{261};
constexpr GAME_STEP kLayPattiesIn{262};
constexpr GAME_STEP kPanelComes{263};
constexpr GAME_STEP kTurnHeatUp{264};
constexpr GAME_STEP kFryFirstSide{265};
constexpr GAME_STEP kFlipPatties{266};
constexpr GAME_STEP kFrySecondSide{267};
constexpr GAME_STEP kTurnHeatDown{268};
constexpr GAME_STEP kPutStoveOut{269};
constexpr GAME_STEP kStackPatties{270};
constexpr GAME_STEP kTakeSauce{271};
constexpr GAME_STEP kSqueezeSauce{272};

// The star stands for both patties; tagged() narrows such a name to one of them.
constexpr const char* kRawPatties = "chaoguo/roupai*";
constexpr const char* kFriedPatties = "chaoguo/roupai_shu*";
constexpr const char* kBun = "chengpin/chengpin";
constexpr const char* kStackedPatties = "chengpin/chengpin/roupai*";
constexpr const char* kSauceOnBun = "chengpin/chengpin/jiang*";
constexpr float kSpatulaReach = 100;

std::string clipFile(const std::string& name) {
  return "vx_csb/CF_hanbao_3_" + name + "_animate.csb";
}

}  // namespace

void HanBao3View::onRun() {
  stove = "guo";
  switchSound = kOvenKnobSound;
  loadColdStove("vx_csb/CF_hanbao_3.csb");
  conceal({"wenduji", "chengpin", kStackedPatties, kSauceOnBun, "cailiao/fanqie"});
  goOnAfter(kAfterSwap, kTakeOil);
}

void HanBao3View::decodeStep() {
  switch (step) {
    case kTakeOil:
      return askForOil(kPourOil);
    case kPourOil:
      return pourOil(clipFile("you"), kLightStove);
    case kLightStove:
      return askToTapKnob(kTakePatties);
    case kTakePatties:
      startSizzling();
      return askToBring({.item = "cailiao/rou", .target = "chaoguo", .next = kLayPattiesIn});
    case kLayPattiesIn:
      return tipIn(clipFile("hanbaopai"), 0.92f, "cailiao/rou", kRawPatties, kPanelComes);
    case kPanelComes:
      return bringHeatPanel(kTurnHeatUp);
    case kTurnHeatUp:
      return askToSetHeat(kFullHeat, kFryFirstSide);
    case kFryFirstSide:
      popOut("mianban");
      reveal({"chaoguo/roupai#1/seared", "chaoguo/roupai#2/seared"});
      return fryOneSide(clipFile("jian1"), kFlipPatties);
    case kFlipPatties:
      return askToFlip();
    case kFrySecondSide:
      cutClipsShort();  // A flip that ran on would end by showing a second pan.
      return fryOneSide(clipFile("jian2"), kTurnHeatDown);
    case kTurnHeatDown:
      // The panel that left before the first side was fried is needed again, this time to bring
      // the heat down to 0.
      popIn("mianban");
      return askToSetHeat(0, kPutStoveOut);
    case kPutStoveOut:
      popOut("mianban");
      return askToTapFlame(kStackPatties);
    case kStackPatties:
      stopSizzling();
      // No next step is given, so the step stays kStackPatties while the callback asks for the
      // stacking; askToStack() changes it when both patties are on the bun.
      return swapTrays({"cailiao/rou", "cailiao/yingzi#2"}, "chengpin", {}, [this] { askToStack(); });
    case kTakeSauce:
      return bringSauceIn();
    case kSqueezeSauce:
      return playClip({.file = clipFile("fanqie"),
                       .covers = "chengpin",
                       .adds = kSauceOnBun,
                       .returns = "cailiao/fanqie",
                       .sound = "VX/CF/hanbaopai/jijiang.mp3",
                       .seconds = 1.42f,
                       .next = STEP_HANBAO_END3});
    case STEP_HANBAO_END3:
      return finishDish();
  }
}

void HanBao3View::askToFlip() {
  const auto goOnIfFlipped = [this] {
    // Checked on release, so one drag can flip both patties. With one still unflipped the step
    // stays and the spatula can be taken again.
    if (!firstHidden(kFriedPatties)) changeStep(kFrySecondSide);
  };
  askToUse({.item = "cailiao/muchan",
            .drag = kSpatula,
            .tip = kSpatulaTip,
            .onTake = [this] { hands().addGuideHead(ui("chaoguo")); },
            .onMove = [this](Vec2 tip) { flipPatty(tip); },
            .onRelease = goOnIfFlipped});
}

void HanBao3View::flipPatty(Vec2 tip) {
  Node* patty = pattyUnder(tip, "roupai");
  if (!patty) return;
  patty->setVisible(false);
  // The fried patty with the same tag takes the place of the raw one, and its being visible is
  // what counts as flipped.
  reveal(tagged(kFriedPatties, patty->tag()));
  sounds().playTimeEffect(kStirSound);
  playSpatulaClip("fan", patty->tag(), 0.92f, "chaoguo", nullptr);
}

void HanBao3View::askToStack() {
  // The dragged sprite has a child just while it carries a patty. This decides whether a move
  // lifts or lays.
  const auto isLoaded = [this] { return getDropingView()->childCount() > 0; };
  const auto release = [this, isLoaded] {
    // Let go on the way, the patty goes back to the pan, where liftPatty() had hidden it.
    if (isLoaded()) reveal(tagged(kFriedPatties, getDropingView()->tag()));
    // A patty still hidden on the bun means that there is more to stack.
    if (firstHidden(kStackedPatties)) return;
    useUp(ui("cailiao/muchan"));
    changeStep(kTakeSauce);
  };
  askToUse({.item = "cailiao/muchan",
            .drag = kSpatula,
            .tip = kSpatulaTip,
            .onTake = [this] { hands().addGuideHead(ui("chaoguo")); },
            .onMove = [this, isLoaded](Vec2 tip) { isLoaded() ? layPatty(tip) : liftPatty(tip); },
            .onRelease = release});
}

void HanBao3View::liftPatty(Vec2 tip) {
  Node* patty = pattyUnder(tip, "roupai_shu");
  if (!patty) return;
  patty->setVisible(false);
  loadSpatula("VX/CF/hanbaopai/chengpin_5.png", {125.2f, 62.7f}, 0.69f);
  // The sprite's tag is the record of which patty is on the way; both layPatty() and the release
  // read it.
  getDropingView()->setTag(patty->tag());
  playSpatulaClip("lao", patty->tag(), 0.5f, "chaoguo", kBun);
}

void HanBao3View::layPatty(Vec2 tip) {
  if (!getIsClickNode(&ui(kBun), tip)) return;
  const int tag = getDropingView()->tag();
  // Empties the spatula, so the next move lifts again and a release puts nothing back in the pan.
  getDropingView()->removeAllChildren();
  reveal(tagged(kStackedPatties, tag));
  sounds().playEffect(kPlopSound);
  // Patty 1 plays fang1 for 0.5 seconds and then points back to the pan for the other. Patty 2
  // plays fang2 for 0.75 seconds and points nowhere.
  playSpatulaClip("fang", tag, tag == 1 ? 0.5f : 0.75f, "chengpin", tag == 1 ? "chaoguo" : nullptr);
}

// The tip need only come near `chao`, not touch a certain patty: the first visible one is taken.
// While a clip plays there is none, so a single sweep cannot start two clips at once. Null also
// when all are hidden.
Node* HanBao3View::pattyUnder(Vec2 tip, std::string_view name) const {
  if (isClipPlaying() || !getIsClickNodeRect(&ui("chao"), tip, kSpatulaReach)) return nullptr;
  const std::vector<Node*> patties = ui("chaoguo").children(name);
  const auto patty = std::ranges::find_if(patties, &Node::isVisible);
  return patty == patties.end() ? nullptr : *patty;
}

void HanBao3View::playSpatulaClip(const std::string& name, int tag, float seconds, const char* covers,
                                  const char* nextTarget) {
  hands().removeGuideHead();
  // The dragged copy is out of sight for as long as the clip runs.
  hideCopyFor(seconds);
  // By the end of the clip the drag may be over or a new one begun. The weak reference lets the
  // guide appear only if the same sprite is still being dragged.
  const auto pointOn = [this, nextTarget, copy = Weak<Sprite>(getDropingView())] {
    if (nextTarget && isDragging() && copy == getDropingView()) hands().addGuideHead(ui(nextTarget));
  };
  // "lao" with tag 2 plays CF_hanbao_3_lao2_animate.csb.
  playClip({.file = clipFile(name + std::to_string(tag)), .covers = covers, .seconds = seconds, .then = pointOn});
}

void HanBao3View::bringSauceIn() {
  Node& bottle = ui("cailiao/fanqie");
  sounds().playAddTool();
  bottle.setOpacity(kArrivingOpacity);
  // The bottle can be taken only once it has arrived, so the callback asks for it. The step given
  // is empty: it stays kTakeSauce until the bottle is brought to the bun.
  slideIn(bottle, bottle.position() + kOneScreenRight, 1, {}, [this, &bottle] {
    bottle.setOpacity(255);
    askToBring({.item = bottle,
                .target = kBun,
                .drag = {.file = "VX/CF/hanbaopai/fanqiejiang_2.png", .rotation = -70, .scale = 1},
                .next = kSqueezeSauce});
  });
}

}  // namespace game
