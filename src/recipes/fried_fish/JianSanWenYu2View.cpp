/*
 * Prepares what the frying needs: the fish is laid out, quartered and plated, then the lemon is
 * laid out, halved and plated, and last the garlic goes to its own mini-game. Each step in
 * decodeStep names the next one, so the order is fixed by those arguments. The whole lemon and its
 * halves are separate nodes, and partLemon swaps them when the cut is made.
 */
#include "recipes/fried_fish/Stages.h"

namespace game {
namespace {

constexpr GAME_STEP kTakeFish{167};
constexpr GAME_STEP kCutFish{168};
constexpr GAME_STEP kPlateFish{169};
constexpr GAME_STEP kTakeLemon{170};
constexpr GAME_STEP kCutLemon{171};
constexpr GAME_STEP kPlateLemon{172};
constexpr GAME_STEP kTakeGarlic{173};

constexpr const char* kLemonHalves = "ningmeng/ningmeng_kai";
constexpr int kLeftHalf = 1;

const DragStyle kCutFishInHand{.file = "VX/CF/jianyu/jianyu/jianyu_10.png", .scale = 1.3f, .anchor = {0.5f, 0.5f}};
const DragStyle kLemonInHand{.file = "VX/CF/jianyu/ningmeng/nengmeng_5.png", .scale = 0.62f, .anchor = {0.5f, 0.5f}};

}  // namespace

void JianSanWenYu2View::onRun() {
  loadUI("vx_csb/CF_jianyu_2.csb");
  // These nodes are brought out by later steps, so they have to be hidden before the first one
  // starts.
  conceal({"yupai/yupai", "ningmeng/ningmeng", kLemonHalves, "suan", "yupai/jindu/*", "ningmeng/jindu/*", "pan/*"});
  shakeWhenUnwanted("dao");
  goOnAfter(kAfterSwap, kTakeFish);
}

void JianSanWenYu2View::decodeStep() {
  switch (step) {
    case kTakeFish:
      return askToLayOut("cailiao/yupai", "zhenban", "yupai/yupai", kCutFish);
    case kCutFish:
      return askToQuarter("yupai/yupai", "yupai/jindu/*", Hint::HandBelow, kPlateFish);
    case kPlateFish:
      hands().addMoveHead(ui("yupai/yupai/@1/@0"), ui("panzi1"));
      return askToPlate({.item = "yupai/yupai", .target = "panzi1", .drag = kCutFishInHand, .next = kTakeLemon},
                        "pan/yupai");
    case kTakeLemon:
      return askToLayOut("cailiao/ningmeng", "zhenban", "ningmeng/ningmeng", kCutLemon);
    case kCutLemon:
      return askToCut({.lines = "ningmeng/jindu/*", .onLine = [this](int) { partLemon(); }, .next = kPlateLemon});
    case kPlateLemon:
      hands().addMoveHead(ui(kLemonHalves).at("@0"), ui("panzi2"));
      return askToPlate({.item = kLemonHalves,
                         .target = "panzi2",
                         .drag = kLemonInHand,
                         .grabsByChildren = true,
                         .next = kTakeGarlic},
                        "pan/ningmeng");
    case kTakeGarlic:
      // The mini-game has steps 174 to 183 to itself, which is why this stage goes from 173
      // straight to 184.
      return askToOpen<JianSanWenYuSuanView>({.item = "cailiao/suan", .target = "zhenban"}, STEP_JIANSANWENYU_END2);
    case STEP_JIANSANWENYU_END2:
      // The crushed garlic appears on this stage once the mini-game is over.
      reveal("suan");
      return finishStage();
  }
}

void JianSanWenYu2View::partLemon() {
  conceal("ningmeng/ningmeng");
  reveal(kLemonHalves);
  // The half tagged 1 moves 30 to the left and the other 30 to the right, which widens the gap
  // between them by 60.
  for (Node* half : ui(kLemonHalves).children()) shift(*half, {half->tag() == kLeftHalf ? -30.f : 30.f, 0}, 0.3f);
}

}  // namespace game
