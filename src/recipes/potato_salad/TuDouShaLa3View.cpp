/*
 * Fills the bowl one ingredient after another, mixes the salad in a mini-game and serves it.
 * Cucumber, carrot and the sauces take two steps, one that waits for the player and one that plays
 * a clip and leaves a node in the bowl. The nodes of potato and egg wait for a mini-game and come
 * in with the step after it. In layTable() these separate nodes give way to the single node shala,
 * which askToServe() shrinks while the portions on the plate grow.
 */
#include "recipes/potato_salad/MiniGames.h"
#include "recipes/potato_salad/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kTakePotato{62};
constexpr GAME_STEP kMash{63};
constexpr GAME_STEP kChopEgg{64};
constexpr GAME_STEP kTakeCucumber{68};
constexpr GAME_STEP kCucumberGoesIn{69};
constexpr GAME_STEP kTakeCarrot{70};
constexpr GAME_STEP kCarrotGoesIn{71};
constexpr GAME_STEP kTakeMustard{72};
constexpr GAME_STEP kMustardGoesIn{73};
constexpr GAME_STEP kTakeDressing{74};
constexpr GAME_STEP kDressingGoesIn{75};
constexpr GAME_STEP kMix{76};
constexpr GAME_STEP kPlateComes{77};
constexpr GAME_STEP kServe{78};
constexpr GAME_STEP kBowlLeaves{79};

constexpr Vec2 kBowlAside{265.18f, 293.32f};
constexpr float kServedPlateX = 600;

constexpr float kSpoonSeconds = 0.42f;
/// The salad's scale in the bowl and on the plate after each spoonful.
constexpr float kLeftInBowl[] = {0.78f, 0.56f, 0};
// Read with the same index as kLeftInBowl, so both need the same length; this one also sets the
// number of scoops. The first spoonful leaves 0.78 in the bowl and puts 0.4 on the plate; the
// third leaves 0 and completes the plate at 1.
constexpr float kHeapedOnPlate[] = {0.4f, 0.66f, 1};

// Leaves open what follows the clip: the caller has to add a next step or a `then`, or the stage
// would stand still.
Clip tippingIn(const std::string& food) {
  return {.file = "vx_csb/CF_tudoushala_3_" + food + "_animate.csb",
          .covers = "shalawan",
          .sound = kPlopSound,
          .seconds = 0.6f};
}

}  // namespace

void TuDouShaLa3View::onRun() {
  loadUI("vx_csb/CF_tudoushala_3.csb");
  conceal({"shalawan/!wan", "chengpin", "chengpin/*", "shaozi", "shaozi/@0"});
  goOnAfter(kAfterSwap, kTakePotato);
}

void TuDouShaLa3View::decodeStep() {
  switch (step) {
    case kTakePotato:
      return askToTipIn("tudou", kMash);
    case kMash:
      return mashPotato();
    case kChopEgg:
      reveal("shalawan/tudouni");
      return after(0.5f, [this] { askForEgg(); });
    case kTakeCucumber:
      sounds().playEffect(kPlopSound);
      dropIn("shalawan/jidan");
      return askToTipIn("huanggua", kCucumberGoesIn);
    case kCucumberGoesIn:
      return tipIn("huanggua", kTakeCarrot);
    case kTakeCarrot:
      return askToTipIn("huluobo", kCarrotGoesIn);
    case kCarrotGoesIn:
      return tipIn("huluobo", kTakeMustard);
    case kTakeMustard:
      return askForSauce("cailiao/jiemo", "VX/CF/tudoushalan/jiaoban/jiemo_2.png", kMustardGoesIn);
    case kMustardGoesIn:
      return squeeze("jiemo", "vx_csb/CF_tudoushala_jiemo_animate.csb", kTakeDressing);
    case kTakeDressing:
      return askForSauce("cailiao/shalajiang", "VX/CF/tudoushalan/jiaoban/shalan_2.png", kDressingGoesIn);
    case kDressingGoesIn:
      return squeeze("shalajiang", "vx_csb/CF_tudoushala_shala_animate.csb", kMix);
    case kMix:
      return askToOpen<TuDouShaLaJiaoBanView>({.item = "jiaobanji", .target = "shalawan"}, kPlateComes);
    case kPlateComes:
      return layTable();
    case kServe:
      return askToServe();
    case kBowlLeaves:
      shift("shalawan", kOneScreenLeft, 1);
      // shift() takes a distance and not a goal: a plate at x 850 is moved by -250 to reach 600.
      shift("chengpin", {kServedPlateX - ui("chengpin").position().x, 0}, 1);
      return goOnAfter(1, STEP_TUDOUSHALA_END3);
    case STEP_TUDOUSHALA_END3:
      return finishDish();
  }
}

void TuDouShaLa3View::askToTipIn(const std::string& food, GAME_STEP next) {
  // The dish is emptied but not used up, because layTable() later moves it off with the others.
  askToBring({.item = "cailiao/" + food,
              .target = "shalawan",
              .hint = Hint::DragHand,
              .usesUp = false,
              .empties = "cailiao/" + food + "/*",
              .next = next});
}

void TuDouShaLa3View::mashPotato() {
  // No node is added to the bowl here, as tipIn() would do: the potato is seen again as mash, when
  // kChopEgg reveals tudouni.
  Clip clip = tippingIn("tudou");
  // The mash is in the bowl as soon as the mini-game begins to close.
  clip.then = [this] { openMiniGame(create<TuDouShaLaTuDouNiView>(), kChopEgg, [this] { changeStep(kChopEgg); }); };
  playClip(std::move(clip));
}

void TuDouShaLa3View::tipIn(const std::string& food, GAME_STEP next) {
  Clip clip = tippingIn(food);
  clip.adds = "shalawan/" + food;
  clip.next = next;
  playClip(std::move(clip));
}

void TuDouShaLa3View::askForSauce(const char* bottle, const char* picture, GAME_STEP next) {
  askToBring({.item = bottle, .target = "shalawan", .hint = Hint::DragHand, .drag = {.file = picture}, .next = next});
}

void TuDouShaLa3View::squeeze(const std::string& sauce, const char* clip, GAME_STEP next) {
  // `sauce` must fit both the node in the bowl and the bottle on the tray; the clip comes as a
  // full path because its name can differ, as shala does from shalajiang.
  playClip({.file = clip,
            .covers = "shalawan",
            .adds = "shalawan/" + sauce,
            .returns = "cailiao/" + sauce,
            .sound = "VX/CF/tudoushalan/jijiang.mp3",
            .seconds = 1.1f,
            .next = next});
}

void TuDouShaLa3View::askForEgg() {
  const auto chop = [this] {
    conceal("cailiao/jidan/@0");
    openMiniGame(create<TuDouShaLaJiDanView>(), kTakeCucumber);
  };
  askToTap({.item = "cailiao/jidan", .handLeavesOnPress = true, .then = chop});
}

void TuDouShaLa3View::layTable() {
  // shala is itself among the nodes hidden here, so it has to be revealed afterwards.
  conceal("shalawan/!wan");
  reveal("shalawan/shala");
  shift({"cailiao/shalajiang", "cailiao/jiemo", "cailiao/tudou", "cailiao/jidan"}, kOneScreenLeft, 1);
  shift({"cailiao/huanggua", "cailiao/huluobo"}, kOneScreenRight, 1);
  for (Node* portion : all("chengpin/*")) portion->setScale(0);
  // Waits until the things on the table have left. The bowl's move and the plate's slide both last
  // one second, so they end together.
  after(1, [this] {
    ui("shalawan").run(moveTo(1, kBowlAside));
    slideIn("chengpin", ui("chengpin").position() + kOneScreenRight, 1, kServe);
  });
}

void TuDouShaLa3View::askToServe() {
  const auto dip = [this](int spoonCount) {
    ui("shalawan/shala").setScale(kLeftInBowl[spoonCount]);
    playSpoonClip("vx_csb/CF_tudoushala_3_lao_animate.csb", spoonCount, "shalawan");
  };
  const auto heapUp = [this](int spoonCount) {
    // spoonCount starts at 0, so with three spoonfuls the last is 2, and the spoon is used up
    // then.
    if (spoonCount == std::ssize(kHeapedOnPlate) - 1) useUp(ui("shaozi"));
    reveal("chengpin/*");
    for (Node* portion : all("chengpin/*")) portion->setScale(kHeapedOnPlate[spoonCount]);
    playSpoonClip("vx_csb/CF_tudoushala_3_fang_animate.csb", spoonCount, "chengpin");
  };
  askToScoop({.tool = "shaozi",
              .food = "shaozi/@0",
              .from = "shalawan",
              .to = "chengpin",
              .hint = Hint::SlideIn,
              .drag = {.file = "VX/CF/tudoushalan/mushao_2.png"},
              .tip = {-0.6f, -0.05f},
              .load = {{"VX/CF/tudoushalan/mushao_1.png", {128.2f, 135.7f}}},
              .scoops = std::size(kHeapedOnPlate),
              .onScoop = dip,
              .onServe = heapUp,
              .next = kBowlLeaves});
}

// The animations are numbered from 1, so spoonCount 0 plays animation1. Each file needs one
// animation for every spoonful.
void TuDouShaLa3View::playSpoonClip(const char* file, int spoonCount, const char* covers) {
  hideCopyFor(kSpoonSeconds);
  playClip({.file = file,
            .animation = "animation" + std::to_string(spoonCount + 1),
            .covers = covers,
            .seconds = kSpoonSeconds});
}

}  // namespace game
