/*
 * Prepares beef, carrot, onion and broccoli one after another; the first three end on a plate, the
 * broccoli on the board. Beef and broccoli have no cutting lines: pound() and breakFloret() change
 * the picture while the finger moves, and a separate check on release decides whether the step is
 * over. Progress is kept in the nodes alone, as the opacity of the beef and the florets still
 * hidden.
 */
#include "kitchen/minigames/YangCongPiView.h"
#include "recipes/steak/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kTakeBeef{274};
constexpr GAME_STEP kPoundBeef{275};
constexpr GAME_STEP kPlateBeef{276};
constexpr GAME_STEP kTakeCarrot{277};
constexpr GAME_STEP kSliceCarrot{278};
constexpr GAME_STEP kPlateCarrot{279};
constexpr GAME_STEP kTakeOnion{280};
constexpr GAME_STEP kPlateOnion{281};
constexpr GAME_STEP kTakeBroccoli{282};
constexpr GAME_STEP kBreakBroccoli{283};

constexpr const char* kThickBeef = "qie/niurou/niupai";
constexpr const char* kTenderBeef = "qie/niurou/niurou";
constexpr const char* kCarrot = "qie/huluobo/huluobo";
constexpr const char* kSlices = "qie/huluobo/huluobo_pian";
constexpr const char* kBroccoli = "qie/xilanhua/xilanhua";
constexpr const char* kFlorets = "qie/xilanhua/xilanhua_pian/*";

constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kHammerTip{-0.35f, 0.13f};
constexpr int kTopLine = 1;
constexpr int kLastLine = 6;

}  // namespace

void NiuPai1View::onRun() {
  loadUI("vx_csb/CF_niupai_1.csb");
  conceal({"qie/niurou/*", kCarrot, "qie/huluobo/jindu/*", "qie/huluobo/huluobo_pian/*", "qie/yangcong/*", kBroccoli,
           kFlorets, "jindu", "chuizi", "pan/*"});
  ui("jindu/tiao").setScaleX(0);
  goOnAfter(kAfterLoading, kTakeBeef);
}

void NiuPai1View::decodeStep() {
  switch (step) {
    case kTakeBeef:
      return askToLayOut("cailiao/niurou", "zhenban", kThickBeef, kPoundBeef);
    case kPoundBeef:
      return askToPound();
    case kPlateBeef:
      popOut("jindu");
      hands().addMoveHead(ui(kTenderBeef), ui("pan/niurou"));
      return askToPlate(
          {.item = kTenderBeef, .target = "panzi1", .drag = {.scale = 0.8f, .anchor = kMiddle}, .next = kTakeCarrot},
          "pan/niurou");
    case kTakeCarrot:
      return askToLayOut("cailiao/huluobo", "zhenban", kCarrot, kSliceCarrot);
    case kSliceCarrot:
      return askToCut(
          {.lines = "qie/huluobo/jindu/*", .onLine = [this](int line) { sliceCarrot(line); }, .next = kPlateCarrot});
    case kPlateCarrot:
      hands().addMoveHead(ui(kSlices).at("@4"), ui("pan/huluobo"));
      return askToPlate({.item = kSlices,
                         .target = "panzi3",
                         .drag = {.file = "VX/CF/galiji/huluobo/ppz.png", .scale = 0.62f, .anchor = kMiddle},
                         .next = kTakeOnion},
                        "pan/huluobo");
    case kTakeOnion:
      return askToOpen<YangCongPiView>({.item = "cailiao/yangcong", .target = "zhenban"}, kPlateOnion);
    case kPlateOnion:
      reveal("qie/yangcong/@0");
      hands().addMoveHead(ui("qie/yangcong/@0"), ui("pan/yangcong"));
      return askToPlate({.item = "qie/yangcong",
                         .target = "panzi3",
                         .drag = {.file = "VX/CF/galiji/qieyangcong/yangcong.png", .scale = 0.58f},
                         .grabsByChildren = true,
                         .next = kTakeBroccoli},
                        "pan/yangcong");
    case kTakeBroccoli:
      return askToLayOut("cailiao/xilanhua", "zhenban", kBroccoli, kBreakBroccoli);
    case kBreakBroccoli:
      return askForFlorets();
    case STEP_NIUPAI_END1:
      return finishStage();
  }
}

void NiuPai1View::askToPound() {
  popIn("jindu");
  // The tender beef is made visible but fully transparent, so that pound() can bring it in by
  // opacity alone.
  reveal(kTenderBeef);
  setOpacityOf(kTenderBeef, 0);
  // Checked on release and not in pound(), so the step does not change while the hammer is held.
  // Beef that is not done yet leaves the hammer in play for another go.
  const auto goOnIfTender = [this] {
    if (!areUsedUp(kThickBeef)) return;
    useUp(ui("chuizi"));
    changeStep(kPlateBeef);
  };
  askToUse({.item = "chuizi",
            .hint = Hint::SlideIn,
            .drag = {.anchor = kMiddle},
            .tip = kHammerTip,
            .onTake = [this] { hands().addGuideHeadShangXia(ui(kThickBeef)); },
            .onMove = [this](Vec2 tip) { pound(tip); },
            .onRelease = goOnIfTender});
}

// Counts moves with the tip over the beef, not separate blows. From an opacity of 255, fifty moves
// leave 155, so the tender beef stands at 100 and the bar at 100 / 255, about 0.39.
void NiuPai1View::pound(Vec2 tip) {
  Node& thick = ui(kThickBeef);
  if (!getIsClickNode(&thick, tip)) return;
  thick.setOpacity(thick.opacity() - 2);
  if (thick.opacity() == 0) hands().removeGuideHead();
  sounds().playTimeEffect("VX/CF/niupai/chuizi.mp3", 1);
  const int tenderness = 255 - thick.opacity();
  ui(kTenderBeef).setOpacity(tenderness);
  ui("jindu/tiao").setScaleX(static_cast<float>(tenderness) / 255);
}

void NiuPai1View::sliceCarrot(int line) {
  const std::vector<Node*> segments = ui(kCarrot).children();
  // The top is no slice: it slides off the board, and nothing is freed in its place.
  if (line == kTopLine) return slideOut(tagged(segments, kTopLine), kOneScreenLeft, 1);
  freeSlices(segments, ui(kSlices).children(), line, line == kLastLine ? line + 2 : line + 1);
}

void NiuPai1View::askForFlorets() {
  hands().addGuideHeadZuoYou(ui(kBroccoli).at("@1"));
  // Runs when the finger lifts, so the stage does not end in the middle of a drag. With a floret
  // still hidden, the player goes on with a new touch.
  const auto goOnIfBare = [this](const Touch&) {
    if (!firstHidden(kFlorets)) changeStep(STEP_NIUPAI_END1);
  };
  // Accepts a touch that begins anywhere, since the drag may reach the crown later.
  addTask({.began = [](const Touch&) { return true; },
           .moved = [this](const Touch& touch) { breakFloret(touch.location); },
           .ended = goOnIfBare});
}

void NiuPai1View::breakFloret(Vec2 finger) {
  Node* crown = firstHit(all("qie/xilanhua/xilanhua/!gen"), finger);
  if (!crown) return;
  sounds().playTimeEffect(kPeelSound);
  crown->setOpacity(0);
  // The florets come in their own order, whichever piece of the crown was hit. The hidden ones
  // serve as the counter, so the crown has to yield a hit for each floret or the step cannot end.
  if (Node* floret = firstHidden(kFlorets)) dropIn(*floret, kShortFall);
  if (firstHidden(kFlorets)) return;
  // Reached once no floret is hidden: the stem goes, while the step itself still waits for the
  // release.
  slideOut(ui(kBroccoli).at("gen"), kOneScreenRight, 1);
  hands().removeGuideHead();
}

}  // namespace game
