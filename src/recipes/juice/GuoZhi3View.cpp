/*
 * Plays the juicing: the lid is tapped open, the pieces are tipped in, the lid closes, and turning
 * the wheel makes the juice. Pieces, juice and glass each have a node for every fruit, and only
 * the chosen one is shown. spinCount_ grows with each move of the wheel and sets the bar and all
 * the fading, until kMovesToJuice ends the stage.
 */
#include "recipes/juice/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kOpenLid{364};
constexpr GAME_STEP kTakePlate{365};
constexpr GAME_STEP kPourFruit{366};
constexpr GAME_STEP kLidCloses{367};
constexpr GAME_STEP kSpin{368};

constexpr int kMovesToJuice = 200;
constexpr const char* kLid = "zhazhibei/gaizi";
constexpr const char* kPieces = "zhazhibei/shuiguo";
constexpr const char* kJuice = "zhazhibei/zhi";
constexpr const char* kGlass = "beizi";
constexpr const char* kLidSound = "VX/CF/shuiguo/zhazhijikai.mp3";
constexpr Vec2 kLidLift{0, 400};

}  // namespace

void GuoZhi3View::onRun() {
  loadUI("vx_csb/CF_guozhi_3.csb");
  fruit_.showAloneIn(ui("panzi"));
  for (const char* place : {kPieces, kJuice, kGlass}) {
    fruit_.showAloneIn(ui(place));
    // The chosen fruit is made visible but unseen by opacity, so fillCup and spin() need only
    // raise the opacity.
    ui(fruit_.in(place)).setOpacity(kUnseen);
  }
  // showAloneIn hid every child of the glass not named after the fruit, its own "beizi" pictures
  // included, so this must come after the loop.
  reveal("beizi/beizi*");
  conceal({"par/*", "jindu"});
  ui("jindu/tiao").setScaleX(0);
  goOnAfter(kAfterSwap, kOpenLid);
}

void GuoZhi3View::decodeStep() {
  const auto fillCup = [this](Node&) {
    sounds().playEffect(kPlopSound);
    ui(fruit_.in(kPieces)).setOpacity(255);
  };
  switch (step) {
    case kOpenLid:
      return askToTap({.item = kLid, .sound = kLidSound, .next = kTakePlate});
    case kTakePlate:
      liftOff(ui(kLid), kLidLift);
      return askToBring({.item = "panzi",
                         .target = fruit_.in(kPieces),
                         .hint = Hint::DragHand,
                         .drag = {.scale = 0.8f},
                         .onArrive = fillCup,
                         .next = kPourFruit});
    case kPourFruit:
      playClip({.file = "vx_csb/CF_guozhi_3_daoru_animate.csb",
                .covers = "zhazhibei",
                .seconds = 0.92f,
                .next = kLidCloses});
      // The clip has its own set of fruits, so the choice is made again inside it, and only after
      // playClip.
      return fruit_.showAloneIn(ui("clip").at(kPieces));
    case kLidCloses:
      closeLid();
      // The second's wait covers the half second in which closeLid() brings the lid back.
      return goOnAfter(1, kSpin);
    case kSpin:
      popIn("jindu");
      hands().addXuanZhuanGuideHead(ui("zhuan"), 1.3f);
      return askToTurn({.item = "zhuan",
                        .lastAngle = 350,
                        .onMove = [this] { spin(); },
                        .until = [this] { return spinCount_ >= kMovesToJuice; },
                        .next = STEP_GUOZHI_END3});
    case STEP_GUOZHI_END3:
      return finishDish();
  }
}

void GuoZhi3View::closeLid() {
  sounds().playClickToolDouDou();
  // The plate comes back empty, because its pieces are now in the juicer.
  conceal("panzi/*");
  setOpacityOf("panzi", 255);
  dropIn("panzi");
  sounds().playEffect(kLidSound);
  fadeIn(kLid, 0.5f);
  // The lid starts from the same offset by which kTakePlate lifted it and returns to its place
  // while fading in.
  slideIn(kLid, ui(kLid).position() + kLidLift, 0.5f);
}

void GuoZhi3View::spin() {
  sounds().playTimeEffect("VX/CF/shuiguo/zhazhiji.mp3");
  // onRun concealed the children of "par"; the first move shows the chosen fruit's one, and the
  // last move conceals "par" itself.
  if (++spinCount_ == 1) fruit_.showAloneIn(ui("par"));
  const float progress = static_cast<float>(spinCount_) / kMovesToJuice;
  ui("jindu/tiao").setScaleX(progress);
  // Pieces fade out as the juice and the glass fade in. After 50 of 200 moves progress is 0.25, so
  // the pieces stand at 191 and the juice at 63.
  ui(kPieces).setOpacity(static_cast<int>(255 - 255 * progress));
  for (const char* place : {kJuice, kGlass}) ui(fruit_.in(place)).setOpacity(static_cast<int>(255 * progress));
  // The limit is the same one that the until condition in decodeStep tests, so the guide and the
  // bar go on the move that completes the turning.
  if (spinCount_ < kMovesToJuice) return;
  hands().removeGuideHead();
  popOut("jindu");
  conceal("par");
}

}  // namespace game
