/*
 * Cracks two eggs, has them beaten in a mini-game and then coats the shrimps one by one. The steps
 * from kTakeToEgg to kTakeToPlate are a loop: egg, flour, crumbs, plate and back, with doneCount
 * deciding when to leave it. Each dish has a single shrimp node that is reused in every round.
 * ZhaXiaJiaoBanView is the beating itself, where each call of addJinDu moves the picture and the
 * bar on a little.
 */
#include "engine/widgets/LoadingBar.h"
#include "kitchen/CrossFade.h"
#include "recipes/fried_shrimp/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kTakeFirstEgg{138};
constexpr GAME_STEP kCrackFirstEgg{139};
constexpr GAME_STEP kTakeSecondEgg{140};
constexpr GAME_STEP kCrackSecondEgg{141};
constexpr GAME_STEP kBeatEggs{142};
constexpr GAME_STEP kDishesCome{143};
constexpr GAME_STEP kTakeToEgg{144};
constexpr GAME_STEP kRollInEgg{145};
constexpr GAME_STEP kTakeToFlour{146};
constexpr GAME_STEP kRollInFlour{147};
constexpr GAME_STEP kTakeToCrumbs{148};
constexpr GAME_STEP kRollInCrumbs{149};
constexpr GAME_STEP kTakeToPlate{150};

constexpr int kShrimps = 4;
constexpr const char* kFlourSound = "VX/CF/zhaxia/mianfen.mp3";

}  // namespace

void ZhaXia2View::onRun() {
  loadUI("vx_csb/CF_zhaxia_2.csb");
  conceal({"wan/!wan", "panzi", "mianfen", "mianfen/xia", "mianbao", "mianbao/xia", "chengpin", "chengpin/*"});
  goOnAfter(kAfterSwap, kTakeFirstEgg);
}

void ZhaXia2View::decodeStep() {
  switch (step) {
    case kTakeFirstEgg:
      return askToDrag("jidan/*", "wan", kCrackFirstEgg);
    case kCrackFirstEgg:
      return crackEgg(1, kTakeSecondEgg);
    case kTakeSecondEgg:
      return askToDrag("jidan/*", "wan", kCrackSecondEgg);
    case kCrackSecondEgg:
      return crackEgg(2, kBeatEggs);
    case kBeatEggs:
      return askToOpen<ZhaXiaJiaoBanView>({.item = "jiaobanji", .target = "wan"}, kDishesCome);
    case kDishesCome:
      return setTheTable();
    case kTakeToEgg:
      // The test sees the count before it goes up: 0, 1, 2 and 3 each let a shrimp through, and
      // the fifth visit finds 4 and ends the stage. This step must therefore be entered just once
      // for each shrimp.
      if (doneCount++ >= kShrimps) return changeStep(STEP_ZHAXIA_END2);
      return askToDrag("panzi/*", "wan", kRollInEgg);
    case kRollInEgg:
      return coat("wan", "vx_csb/CF_zhaxia_2_zhandanye_animate.csb", kPlopSound, kTakeToFlour);
    case kTakeToFlour:
      return askToDrag("wan/xia", "mianfen", kRollInFlour);
    case kRollInFlour:
      return coat("mianfen", "vx_csb/CF_zhaxia_2_zhanmianfen_animate.csb", kFlourSound, kTakeToCrumbs);
    case kTakeToCrumbs:
      return askToDrag("mianfen/xia", "mianbao", kRollInCrumbs);
    case kRollInCrumbs:
      return coat("mianbao", "vx_csb/CF_zhaxia_2_zhanmianbao_animate.csb", kFlourSound, kTakeToPlate);
    case kTakeToPlate:
      return askToPlateShrimp();
    case STEP_ZHAXIA_END2:
      return finishStage();
  }
}

void ZhaXia2View::askToDrag(const char* item, const char* target, GAME_STEP next) {
  askToBring({.item = item, .target = target, .hint = Hint::DragHand, .next = next});
}

// The number picks both the clip and the node it leaves in the bowl: egg 2 plays
// CF_zhaxia_2_dadan2_animate.csb and adds wan/jidan2.
void ZhaXia2View::crackEgg(int egg, GAME_STEP next) {
  playEggSounds(0.25f, 0.75f, 1.25f);
  playClip({.file = "vx_csb/CF_zhaxia_2_dadan" + std::to_string(egg) + "_animate.csb",
            .covers = "wan",
            .adds = "wan/jidan" + std::to_string(egg),
            .seconds = 1.75f,
            .next = next});
}

void ZhaXia2View::setTheTable() {
  reveal("wan/danye");
  // The bowl moves aside to make room for the dishes that come in.
  shift("wan", {-200, 200}, 0.5f);
  slideIn("chengpin", ui("chengpin").position() + kOneScreenRight, 1);
  const auto comeFromBelow = [this](const char* dish, NextStep next) {
    // A dish keeps its own x and starts one screen height below the origin, so it rises straight
    // up to its place.
    slideIn(dish, {ui(dish).position().x, -kReferenceSize.height}, 1, next);
  };
  // The slides all take one second, so one of them is enough to move the step on. The other two
  // pass an empty NextStep; a step given to each would ask for the change three times.
  comeFromBelow("panzi", {});
  comeFromBelow("mianfen", {});
  comeFromBelow("mianbao", kTakeToEgg);
}

// `adds` and `returns` name the same node, because the shrimp dragged out of this dish in one
// round has to be there again in the next. The following step drags that node on, as with wan/xia
// after the egg.
void ZhaXia2View::coat(const std::string& dish, const char* clip, const char* sound, GAME_STEP next) {
  const std::string shrimp = dish + "/xia";  // The one node serves for every shrimp in turn.
  playClip({.file = clip,
            .covers = dish,
            .adds = shrimp,
            .returns = shrimp,
            .sound = sound,
            .seconds = 0.85f,
            .next = next});
}

void ZhaXia2View::askToPlateShrimp() {
  const auto plate = [this](Node&) {
    sounds().playClickToolDouDou();
    // The result is used without a null check, so chengpin needs a hidden child for each of the
    // kShrimps rounds.
    dropIn(*firstHidden("chengpin/*"));
  };
  // Going back to kTakeToEgg closes the loop, and the count is tested there, also after the last
  // shrimp.
  askToBring({.item = "mianbao/xia",
              .target = "chengpin",
              .hint = Hint::DragHand,
              .onArrive = plate,
              .advance = Advance::OnRelease,
              .next = kTakeToEgg});
}

void ZhaXiaJiaoBanView::onRun() {
  loadPopup("vx_csb/CF_zhaxia_jiaoban.csb");
  setOpacityOf({"kuang/danye2", "kuang/danye3", "kuang/zhuan"}, 0);
  // The base class starts after the popup is loaded and the later pictures are made transparent,
  // so the fade begins from the first picture.
  JiaoBanView::onRun();
}

void ZhaXiaJiaoBanView::addJinDu() {
  constexpr float kPercentPerMove = 1.9f;
  CrossFade{ui("kuang"), "danye", 3}.advance();
  auto& bar = ui<LoadingBar>("jindu/bar");
  // From an empty bar, 52 moves reach 98.8 percent. The 53rd would pass 100, so it calls
  // addEndAction and leaves the bar where it was.
  if (bar.percent() + kPercentPerMove < 100) return bar.setPercent(bar.percent() + kPercentPerMove);
  addEndAction(true);
}

}  // namespace game
