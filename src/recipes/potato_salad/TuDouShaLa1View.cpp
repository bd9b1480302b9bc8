/*
 * Leads the player through the cutting board as a chain of steps: decodeStep() starts the current
 * step and passes on the step that follows it. Node visibility is the shared state: while the
 * potatoes are peeled, a hidden one marks a free place, and while they are sliced, the first
 * visible one is next under the knife. Both must therefore be on the board before slicing starts.
 * The carrot is three nodes, zheng, tiao and kuai, cut in that order with a turn between them.
 */
#include "kitchen/minigames/PeelingViews.h"
#include "recipes/potato_salad/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

// The numbers fill 31 to 46 and meet STEP_TUDOUSHALA_END1 at 47, so a step put in between means
// renumbering.
constexpr GAME_STEP kPeelFirstPotato{31};
constexpr GAME_STEP kPeelSecondPotato{32};
constexpr GAME_STEP kSlicePotatoes{33};
constexpr GAME_STEP kPlatePotatoes{34};
constexpr GAME_STEP kTakeCucumber{35};
constexpr GAME_STEP kSliceCucumber{36};
constexpr GAME_STEP kPlateCucumber{37};
constexpr GAME_STEP kPeelCarrot{38};
constexpr GAME_STEP kTopCarrot{39};
constexpr GAME_STEP kTopLeaves{40};
constexpr GAME_STEP kTurnCarrot{41};
constexpr GAME_STEP kCarrotTurns{42};
constexpr GAME_STEP kCutStrips{43};
constexpr GAME_STEP kTurnStrips{44};
constexpr GAME_STEP kStripsTurn{45};
constexpr GAME_STEP kCutCubes{46};

}  // namespace

void TuDouShaLa1View::onRun() {
  loadUI("vx_csb/CF_tudoushala_1.csb");
  // The carrot's cutting lines are listed besides their parents, so that they stay hidden when
  // zheng, tiao and kuai come in.
  conceal({"qie/tudou/tudou*", "qie/tudou/jindu/*", "qie/tudou/pian/*", "qie/huanggua/huanggua", "qie/huanggua/jindu/*",
           "qie/huanggua/pian/*", "qie/huluobo/*", "qie/huluobo/zheng/jindu", "qie/huluobo/tiao/jindu/*",
           "qie/huluobo/kuai/jindu/*", "pan/*"});
  shakeWhenUnwanted("dao");
  goOnAfter(kAfterLoading, kPeelFirstPotato);
}

void TuDouShaLa1View::decodeStep() {
  // Spreads the strips away from tag 10: tag 5 moves by -10, tag 10 by 0 and tag 13 by 6.
  const auto partStrip = [this](int tag) {
    shift(tagged("qie/huluobo/tiao/huluoboyi*", tag), {static_cast<float>(2 * tag - 20), 0}, 0.3f);
    if (!firstHidden("qie/huluobo/tiao/jindu/*")) hideCopy();
  };
  const auto partCubes = [this](int line) {
    for (const int tag : {line, line + 1}) {
      shift(tagged("qie/huluobo/kuai/kuai*", tag), {static_cast<float>(2 * tag - 30), 0}, 0.3f);
    }
  };
  switch (step) {
    case kPeelFirstPotato:
      return askForPotato(kPeelSecondPotato);
    case kPeelSecondPotato:
      return askForPotato(kSlicePotatoes);
    case kSlicePotatoes:
      return askToCutAlong(
          {.lines = "qie/tudou/jindu/*", .onLine = [this](int tag) { slicePotato(tag); }, .next = kPlatePotatoes});
    case kPlatePotatoes:
      return askToPlateSlices("tudou", 4, "qie/panzi1", kTakeCucumber);
    case kTakeCucumber:
      return askToLayOut("qie/cailiao/huanggua", "qie/zhenban", "qie/huanggua/huanggua", kSliceCucumber);
    case kSliceCucumber:
      return askToCutAlong(
          {.lines = "qie/huanggua/jindu/*", .onLine = [this](int tag) { sliceCucumber(tag); }, .next = kPlateCucumber});
    case kPlateCucumber:
      return askToPlateSlices("huanggua", 6, "qie/panzi2", kPeelCarrot);
    case kPeelCarrot:
      return askToOpen<HuLuoBoPiView>({.item = "qie/cailiao/huluobo", .target = "qie/zhenban"}, kTopCarrot,
                                      [this] { addHuLuoBo(); });
    case kTopCarrot:
      return askToCutAlong({.lines = "qie/huluobo/zheng/jindu",
                            .advance = Advance::AtOnce,
                            .then = [this] { hideCopy(); },
                            .next = kTopLeaves});
    case kTopLeaves:
      slideOut("qie/huluobo/zheng/ye", kOneScreenRight, 1);
      return goOnAfter(1, kTurnCarrot);
    case kTurnCarrot:
      return askToTurnCarrot(kCarrotTurns);
    case kCarrotTurns:
      return turnCarrot("qie/huluobo/zheng", "qie/huluobo/tiao", kCutStrips);
    case kCutStrips:
      return askToCutAlong({.lines = "qie/huluobo/tiao/jindu/*", .onLine = partStrip, .next = kTurnStrips});
    case kTurnStrips:
      return askToTurnCarrot(kStripsTurn);
    case kStripsTurn:
      return turnCarrot("qie/huluobo/tiao", "qie/huluobo/kuai", kCutCubes);
    case kCutCubes:
      return askToCutAlong(
          {.lines = "qie/huluobo/kuai/jindu/*", .anyOrder = true, .onLine = partCubes, .next = STEP_TUDOUSHALA_END1});
    case STEP_TUDOUSHALA_END1:
      return finishStage();
  }
}

// Serves both peeling steps, because addTuDou() fills the first free place: the second call brings
// the second potato.
void TuDouShaLa1View::askForPotato(GAME_STEP next) {
  askToOpen<TuDouPiView>({.item = "qie/cailiao/tudou*", .target = "qie/zhenban"}, next, [this] { addTuDou(); });
}

void TuDouShaLa1View::askToCutAlong(Cut cut) {
  cut.tip = kBladeMiddle;
  askToCut(cut);
}

void TuDouShaLa1View::askToPlateSlices(const std::string& vegetable, int handOnSlice, const char* plate,
                                       GAME_STEP next) {
  Node& slices = ui("qie/" + vegetable + "/pian");
  Node& heap = ui("pan/" + vegetable);
  hands().addMoveHead(*slices.children().at(handOnSlice), heap);
  const DragStyle drag{.file = "VX/CF/tudoushalan/" + vegetable + ".png", .scale = 0.7f, .anchor = {0.5f, 0.5f}};
  askToPlate({.item = slices, .target = plate, .drag = drag, .grabsByChildren = true, .next = next}, heap);
}

void TuDouShaLa1View::askToTurnCarrot(GAME_STEP next) {
  askToTrace({.line = "qie/huluobo/xuanzhuan", .then = [] { sounds().playAddTool(); }, .next = next});
}

void TuDouShaLa1View::turnCarrot(const char* before, const char* after, GAME_STEP next) {
  // Both fades take the same half second as the wait, so the next step finds the old shape gone
  // and the new one in full view.
  ui(before).run(fadeTo(0.5f, 0));
  fadeIn(after, 0.5f);
  goOnAfter(0.5f, next);
}

void TuDouShaLa1View::addTuDou() {
  if (Node* potato = firstHidden("qie/tudou/tudou*")) dropIn(*potato);
}

void TuDouShaLa1View::addHuLuoBo() {
  dropIn("qie/huluobo/zheng");
}

void TuDouShaLa1View::slicePotato(int tag) {
  const std::vector<Node*> potatoes = all("qie/tudou/tudou*");
  const auto potato = std::ranges::find_if(potatoes, &Node::isVisible);
  // A potato with fewer than two visible segments is hidden whole, last segment included. The next
  // cut then finds the second potato as the first visible one; with none visible, a cut does
  // nothing.
  if (potato != potatoes.end() && sliceOff(**potato, tag, tag + 1) < 2) conceal(**potato);
}

void TuDouShaLa1View::sliceCucumber(int tag) {
  Node& cucumber = ui("qie/huanggua/huanggua");
  // Unlike a potato, the cucumber is hidden once no segment at all is left.
  if (sliceOff(cucumber, tag, tag + 4) == 0) conceal(cucumber);
}

int TuDouShaLa1View::sliceOff(const Node& whole, int firstTag, int lastTag) {
  // The slices come from the node pian beside `whole`, so both potatoes draw on the same set.
  freeSlices(whole.children(), whole.parent()->at("pian").children(), firstTag, lastTag);
  return static_cast<int>(std::ranges::count_if(whole.children(), &Node::isVisible));
}

}  // namespace game
