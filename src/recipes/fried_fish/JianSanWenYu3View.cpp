/*
 * Fries the fish from a cold pan to the served plate, as one long chain of steps in decodeStep.
 * Each ingredient takes two steps built from one Addition: bringToPan describes the drag to the
 * pan, and goingIn the clip that follows. Garlic, heat and the first side come first, then the
 * trays are swapped, the pieces are turned with tongs and the seasonings go in. Burner and
 * sizzling sounds run across many steps and are stopped in the END step.
 */
#include "recipes/fried_fish/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kTakeOil{185};
constexpr GAME_STEP kPourOil{186};
constexpr GAME_STEP kSwitchOn{187};
constexpr GAME_STEP kTakeGarlic{188};
constexpr GAME_STEP kAddGarlic{189};
constexpr GAME_STEP kStirGarlic{190};
constexpr GAME_STEP kTakeFish{191};
constexpr GAME_STEP kAddFish{192};
constexpr GAME_STEP kPanelComes{193};
constexpr GAME_STEP kTurnHeatUp{194};
constexpr GAME_STEP kFryFirstSide{195};
constexpr GAME_STEP kSwapTrays{196};
constexpr GAME_STEP kTurnFish{197};
constexpr GAME_STEP kTakeWine{198};
constexpr GAME_STEP kPourWine{199};
constexpr GAME_STEP kTakePepper{200};
constexpr GAME_STEP kAddPepper{201};
constexpr GAME_STEP kTakeLemon{202};
constexpr GAME_STEP kAddLemon{203};
constexpr GAME_STEP kTakeSalt{204};
constexpr GAME_STEP kAddSalt{205};
constexpr GAME_STEP kFrySecondSide{206};
constexpr GAME_STEP kSwitchOff{207};
constexpr GAME_STEP kServe{208};

/// One of the things that go into the pan.
struct Addition {
  int tray;
  const char* name;  ///< On its tray and in the pan.
  // The word that clipFile puts in the file name. It can differ from the node's name: the salt is
  // the node jiaoyan, but its clip is CF_jianyu_3_yan_animate.csb.
  const char* clip;
  float seconds;
  const char* loopSound;  ///< Empty for solids, which plop in and leave their bowl or plate empty.
  const char* picture;    ///< While dragged; empty for a copy.

  // The tray number is used twice in the path, so kSalt gives cailiao/cailiao2/jiaoyan.
  std::string onTray() const { return "cailiao/cailiao" + std::to_string(tray) + "/" + name; }
  // Reads the first character, so loopSound has to be an empty string for a solid and must not be
  // null.
  bool isSolid() const { return *loopSound == '\0'; }
};

constexpr Addition kOil{1, "you", "you", 1.1f, kPourSound, kOilPicture};
constexpr Addition kGarlic{1, "suan", "suan", 1, "", ""};
constexpr Addition kFish{1, "yupai", "yupai", 1, "", ""};
constexpr Addition kWine{2, "liaojiu", "liaojiu", 1.1f, kPourSound, "VX/CF/jianyu/liaojiu_2.png"};
constexpr Addition kPepper{2, "hujiao", "hujiao", 1, kSprinkleSound, ""};
constexpr Addition kLemon{2, "ningmeng", "ningmeng", 0.67f, "", ""};
constexpr Addition kSalt{2, "jiaoyan", "yan", 0.92f, kSprinkleSound, "VX/CF/jianyu/yan_2.png"};

Bring bringToPan(const Addition& addition, GAME_STEP next) {
  return {.item = addition.onTray(),
          .target = "chaoguo",
          .drag = {.file = addition.picture},
          .empties = addition.isSolid() ? Nodes{addition.onTray() + "/*"} : Nodes{},
          .next = next};
}

std::string clipFile(const std::string& word) {
  return "vx_csb/CF_jianyu_3_" + word + "_animate.csb";
}

// The second half of an addition: the clip covers the pan, and the node of the same name under
// chaoguo is what it adds. A solid gets one plop, while the others have the looping sound of their
// entry.
Clip goingIn(const Addition& addition, GAME_STEP next) {
  return {.file = clipFile(addition.clip),
          .covers = "chaoguo",
          .adds = std::string("chaoguo/") + addition.name,
          .returns = addition.onTray(),
          .sound = addition.isSolid() ? kPlopSound : "",
          .loopSound = addition.loopSound,
          .seconds = addition.seconds,
          .next = next};
}

}  // namespace

void JianSanWenYu3View::onRun() {
  stove = "guo";
  loadColdStove("vx_csb/CF_jianyu_3.csb");
  conceal({"jindu", "wenduji", "chengping", "cailiao/!cailiao1"});
  goOnAfter(kAfterSwap, kTakeOil);
}

void JianSanWenYu3View::decodeStep() {
  switch (step) {
    case kTakeOil:
      return askToBring(bringToPan(kOil, kPourOil));
    case kPourOil:
      // The oil in the pan breathes for as long as it exists: it grows wider as it gets flatter
      // and back again, half a second each way. The action is set going ahead of the clip that
      // adds the oil.
      ui("chaoguo/you").run(forever({scaleTo(0.5f, Vec2{0.95f, 1.37f}), scaleTo(0.5f, Vec2{0.98f, 1.31f})}));
      return playClip(goingIn(kOil, kSwitchOn));
    case kSwitchOn:
      return askToTapKnob(kTakeGarlic);
    case kTakeGarlic:
      // Heat haze, flame and burner sound belong to the knob just tapped in the step before, so
      // they start ahead of the garlic.
      reveal({"reqi", "guo/luzao_kai"});
      sounds().playLoopEffect(kBurnerSound);
      return askToBring(bringToPan(kGarlic, kAddGarlic));
    case kAddGarlic:
      return playClip(goingIn(kGarlic, kStirGarlic));
    case kStirGarlic:
      return askToStir({.tool = "cailiao/cailiao1/chanzi",
                        .covers = "chaoguo",
                        .clip = clipFile("chaosuan1"),
                        .halfClip = clipFile("chaosuan2"),
                        .keepsBar = true,
                        .next = kTakeFish});
    case kTakeFish:
      // Stirring is over, so the raw garlic gives way to the fried picture.
      conceal("chaoguo/suan");
      reveal("chaoguo/suan_shu");
      popOut("jindu");
      return askToBring(bringToPan(kFish, kAddFish));
    case kAddFish:
      startSizzling();
      return playClip(goingIn(kFish, kPanelComes));
    case kPanelComes:
      return bringHeatPanel(kTurnHeatUp);
    case kTurnHeatUp:
      return askToSetHeat(kFullHeat, kFryFirstSide);
    case kFryFirstSide:
      popOut("mianban");
      // The parent of the fried pieces is shown while its children stay hidden, so that
      // turnPieceAt can later reveal them one at a time.
      reveal("chaoguo/yupai_shu");
      conceal("chaoguo/yupai_shu/*");
      return fryFor(kSecondsPerSide, kSwapTrays);
    case kSwapTrays:
      // Closes the dial that fryFor opened; kSwitchOff does the same after the second side.
      popOut("wenduji");
      return swapTrays("cailiao/cailiao1", "cailiao/cailiao2", kTurnFish);
    case kTurnFish:
      return askToTurnFish();
    case kTakeWine:
      return askToBring(bringToPan(kWine, kPourWine));
    case kPourWine:
      return playClip(goingIn(kWine, kTakePepper));
    case kTakePepper:
      return askToBring(bringToPan(kPepper, kAddPepper));
    case kAddPepper:
      return playClip(goingIn(kPepper, kTakeLemon));
    case kTakeLemon:
      return askToBring(bringToPan(kLemon, kAddLemon));
    case kAddLemon:
      return playClip(goingIn(kLemon, kTakeSalt));
    case kTakeSalt:
      return askToBring(bringToPan(kSalt, kAddSalt));
    case kAddSalt:
      return playClip(goingIn(kSalt, kFrySecondSide));
    case kFrySecondSide:
      return fryFor(5, kSwitchOff);
    case kSwitchOff:
      popOut("wenduji");
      return askToTapFlame(kServe);
    case kServe:
      return serve();
    case STEP_JIANSANWENYU_END3:
      sounds().stopLoopEffect(kBurnerSound);
      stopSizzling();
      return finishDish();
  }
}

// The timer and the change of step get the same number of seconds, so they end together. The dial
// is left open, and the step given as `next` has to pop it out.
void JianSanWenYu3View::fryFor(float seconds, GAME_STEP next) {
  popIn("wenduji");
  timeOneSide(seconds);
  goOnAfter(seconds, next);
}

// No next step is handed to askToUse. The step ends through `release`, once the last raw piece has
// been turned.
void JianSanWenYu3View::askToTurnFish() {
  const auto take = [this] {
    getDropingView()->addChild(create<Sprite>("VX/CF/zhaxia/jiazi_1.png"))->setPosition({99.5f, 106});
    hands().addGuideHead(ui("chaoguo"));
  };
  const auto release = [this] {
    // turnPieceAt hides a raw piece as soon as it is hit, so this can hold while the last turning
    // clip is still playing. If a piece is still visible, the step stays as it is.
    if (std::ranges::none_of(all("chaoguo/yupai/*"), &Node::isVisible)) changeStep(kTakeWine);
  };
  askToUse({.item = "cailiao/cailiao2/jiazi",
            .drag = {.file = "VX/CF/zhaxia/jiazi_2.png"},
            .tip = {-0.62f, -0.07f},
            .onTake = take,
            .onMove = [this](Vec2 tip) { turnPieceAt(tip); },
            .onRelease = release});
}

void JianSanWenYu3View::turnPieceAt(Vec2 tip) {
  constexpr float kSeconds = 1;
  constexpr Vec2 kClipOffset{-4.66f, 20.98f};
  Node* piece = firstHit(all("chaoguo/yupai/*"), tip);
  // Moves that touch no piece leave the hint and the tongs as they are.
  if (!piece) return;
  hands().removeGuideHead();
  hideCopyFor(kSeconds);
  // Hidden at once and not when the clip ends, because `release` counts the visible pieces to tell
  // whether the work is done.
  piece->setVisible(false);
  sounds().playEffect("VX/CF/jianyu/cairuguo.mp3");
  Node& clip = addClip(clipFile("fanmian"), "clip", false);
  // The clip does not share the piece's parent, so the position goes through window coordinates.
  // The offset is added first, in the coordinates of the piece's parent.
  clip.setPosition(layout().fromWindow(piece->parent()->toWindow(piece->position() + kClipOffset)));
  // The tag links a raw piece to its fried one: turning the piece tagged 2 reveals the child of
  // yupai_shu tagged 2. The clip removes itself last, after everything else in the callback is
  // done.
  clip.after(kSeconds, [this, &clip, tag = piece->tag()] {
    reveal(tagged("chaoguo/yupai_shu/*", tag));
    clip.removeFromParent();
  });
}

void JianSanWenYu3View::serve() {
  slideOut("!chengping", kOneScreenLeft, 1);
  slideIn("chengping", ui("chengping").position() + kOneScreenRight, 1);
  // The food is made transparent before the plate slides in, so the plate arrives empty and the
  // food drops onto it a second later.
  setOpacityOf("chengping/chengpin/*", 0);
  after(1, [this] {
    dropIn("chengping/chengpin/*");
    fadeIn("chengping/chengpin/*", 0.3f);
  });
  // One second of sliding and 0.3 of fading leave 0.2 seconds to look at the full plate.
  goOnAfter(1.5f, STEP_JIANSANWENYU_END3);
}

}  // namespace game
