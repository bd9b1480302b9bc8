/*
 * Has four shrimps shelled in a mini-game, plates them and then shreds the lettuce. The steps
 * overlap by one: each step after the first lays down the shrimp shelled in the step before, then
 * asks for the next. The mini-game ZhaXiaXiaView is also here; it rubs off every part of the
 * shrimp but the meat and then finishes, which brings the stage to its next step.
 */
#include "recipes/fried_shrimp/Stages.h"

namespace game {
namespace {

constexpr GAME_STEP kShellFirst{130};
constexpr GAME_STEP kShellSecond{131};
constexpr GAME_STEP kShellThird{132};
constexpr GAME_STEP kShellFourth{133};
constexpr GAME_STEP kPlateShrimps{134};
constexpr GAME_STEP kTakeLettuce{135};
constexpr GAME_STEP kShredLettuce{136};

}  // namespace

void ZhaXia1View::onRun() {
  loadUI("vx_csb/CF_zhaxia_1.csb");
  conceal({"shengcai", "shengcai/jindu/*", "shengcai/shengcaisi/*", "xia/*", "pan/*"});
  shakeWhenUnwanted("dao");
  goOnAfter(kAfterLoading, kShellFirst);
}

void ZhaXia1View::decodeStep() {
  switch (step) {
    case kShellFirst:
      return askForShrimp(kShellSecond);
    case kShellSecond:
      layShelledShrimp();
      return askForShrimp(kShellThird);
    case kShellThird:
      layShelledShrimp();
      return askForShrimp(kShellFourth);
    case kShellFourth:
      layShelledShrimp();
      return askForShrimp(kPlateShrimps);
    // The fourth shrimp is laid here, because its mini-game was opened by kShellFourth.
    case kPlateShrimps:
      layShelledShrimp();
      return askToPlateShrimps();
    case kTakeLettuce:
      return askToLayOut("cailiao/shengcai", "zhenban", "shengcai", kShredLettuce);
    case kShredLettuce:
      return addShengCaiJinDu();
    case STEP_ZHAXIA_END1:
      return finishStage();
  }
}

void ZhaXia1View::askForShrimp(GAME_STEP next) {
  askToOpen<ZhaXiaXiaView>({.item = "cailiao/xia*", .target = "zhenban"}, next);
}

void ZhaXia1View::layShelledShrimp() {
  // The shrimps on the board start hidden and appear in order. With none left hidden nothing
  // happens.
  if (Node* shrimp = firstHidden("xia/*")) dropIn(*shrimp);
}

void ZhaXia1View::askToPlateShrimps() {
  hands().addMoveHead(ui("xia/@1"), ui("pan/xia"));
  const DragStyle drag{.file = "VX/CF/zhaxia/xiareng_6.png", .scale = 0.85f, .anchor = {0.5f, 0.5f}};
  askToPlate({.item = "xia", .target = "panzi2", .drag = drag, .grabsByChildren = true, .next = kTakeLettuce},
             "pan/xia");
}

void ZhaXia1View::addShengCaiJinDu() {
  const auto shred = [this](int line) {
    constexpr int kLastLine = 4;  // It has a piece on either side.
    const int lastTag = line == kLastLine ? line + 1 : line;
    conceal(tagged("shengcai/shengcai/*", line, lastTag));
    reveal(tagged("shengcai/shengcaisi/*", line, lastTag));
  };
  askToCut({.lines = "shengcai/jindu/*",
            .tip = kBladeMiddle,
            .onLine = shred,
            .then = [this] { useUp(ui("dao")); },
            .next = STEP_ZHAXIA_END1});
}

void ZhaXiaXiaView::onRun() {
  loadPopup("vx_csb/CF_zhaxia_xia.csb");
  after(kAfterOpening, [this] { hands().addGuideHeadZuoYou(ui("xia/xiarou"), HEAD_LEFT_BOTTOM); });
  const std::vector<Node*> shell = all("xia/!xiarou");
  // The number of shell parts is taken before any is gone, so the hint is ended by the last part
  // and not by an earlier one.
  const auto endHint = [this, pieces = std::ssize(shell)](Node&, int rubbedOff) {
    if (rubbedOff < pieces) return;
    stopActions();  // A quick finger is done before the hint has come.
    hands().removeGuideHead();
  };
  const auto slideOff = [this](Node& piece) { slideOut(piece, kOneScreenRight, 1); };
  // The meat is left out of `shell`, so it can't be rubbed away and isn't waited for.
  askToRub({.pieces = shell, .takeOff = slideOff, .onPiece = endHint, .then = [this] { finish(); }});
}

}  // namespace game
