/*
 * Boils the vegetables in a pot, then fries the onion, adds the seasonings and simmers the sauce
 * in a wok. decodeStep() starts a step and names the next; the seasoning steps have no case of
 * their own and fall to season(), which reads them from kSeasonings. The ingredients lie on four
 * trays, cailiao1 to cailiao4, and a later tray must be swapped in before a step asks for
 * something on it. Some sounds outlive the step that starts them: the burner runs from kTakeCarrot
 * to kLadleComes, the sizzling from kTakeOnion to STEP_NIUPAI_END2.
 */
#include "recipes/steak/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

// In the order of play.
constexpr GAME_STEP kTakeWater{285};
constexpr GAME_STEP kPourWater{286};
// The values do not follow the order of play: the pot is lit at 291, before the carrot at 287, and
// kAddBroccoli at 290 leads to kBoil at 292. Go by the `next` of a step and not by counting up.
constexpr GAME_STEP kLightPot{291};
constexpr GAME_STEP kTakeCarrot{287};
constexpr GAME_STEP kAddCarrot{288};
constexpr GAME_STEP kTakeBroccoli{289};
constexpr GAME_STEP kAddBroccoli{290};
constexpr GAME_STEP kBoil{292};
constexpr GAME_STEP kPutPotOut{293};
constexpr GAME_STEP kLadleComes{294};
constexpr GAME_STEP kLadleOut{295};
constexpr GAME_STEP kWokComes{296};
constexpr GAME_STEP kLightWok{297};
constexpr GAME_STEP kTakeOil{298};
constexpr GAME_STEP kPourOil{299};
constexpr GAME_STEP kTakeOnion{300};
constexpr GAME_STEP kAddOnion{301};
constexpr GAME_STEP kFryOnion{302};
constexpr GAME_STEP kSeasoningsCome{303};
constexpr GAME_STEP kTakePepper{304};
constexpr GAME_STEP kAddPepper{305};
constexpr GAME_STEP kTakeSugar{306};
constexpr GAME_STEP kAddSugar{307};
constexpr GAME_STEP kTakeWine{308};
constexpr GAME_STEP kAddWine{309};
constexpr GAME_STEP kTakeSoySauce{310};
constexpr GAME_STEP kAddSoySauce{311};
constexpr GAME_STEP kTakeSauceWater{312};
constexpr GAME_STEP kAddSauceWater{313};
constexpr GAME_STEP kLidDrops{314};
constexpr GAME_STEP kSimmer{315};
constexpr GAME_STEP kPutWokOut{316};

/// `name` is that of the node on the tray, of the node in the wok and of the clip.
struct Seasoning {
  // `take` waits for the player to bring the seasoning, `add` plays its clip, and `next` follows
  // that clip.
  GAME_STEP take;
  GAME_STEP add;
  GAME_STEP next;
  const char* name;
  const char* sound;
  float seconds;
};
// The `next` of a row is the `take` of the row below, and the last row leads to the lid. Moving a
// row without mending this chain would skip or repeat seasonings.
constexpr Seasoning kSeasonings[] = {
    {kTakePepper, kAddPepper, kTakeSugar, "hujiao", kSprinkleSound, 1},
    {kTakeSugar, kAddSugar, kTakeWine, "tang", kSprinkleSound, 0.91f},
    {kTakeWine, kAddWine, kTakeSoySauce, "liaojiu", kPourSound, 1.1f},
    {kTakeSoySauce, kAddSoySauce, kTakeSauceWater, "jiangyou", kPourSound, 1.1f},
    {kTakeSauceWater, kAddSauceWater, kLidDrops, "shui", kPourSound, 1.1f},
};

constexpr const char* kHeatingClip = "zhu_action1";
constexpr const char* kBoilingClip = "zhu_action2";
constexpr const char* kSidePlate = "cailiao/cailiao2/panzi";
// Shown in place of the raw vegetables when the boiling ends, and hidden again once the ladle has
// scooped them up.
const Nodes kCookedVegetables{"guo/huluobo_shu", "guo/xilanhua_shu1", "guo/xilanhua_shu2"};

std::string clipFile(const std::string& name) {
  return "vx_csb/CF_niupai_2_" + name + "_animate.csb";
}

}  // namespace

void NiuPai2View::onRun() {
  loadColdStove("vx_csb/CF_niupai_2.csb");
  conceal({"wenduji", "jindu", "chaoguo", "guo/!guo", "cailiao/!cailiao1", "cailiao/cailiao2/shao/*",
           "cailiao/cailiao2/panzi/*"});
  goOnAfter(kAfterSwap, kTakeWater);
}

void NiuPai2View::decodeStep() {
  switch (step) {
    case kTakeWater:
      return askToBring({.item = "cailiao/cailiao1/shui",
                         .target = "guo/guo",
                         .empties = "cailiao/cailiao1/shui/@0",
                         .next = kPourWater});
    case kPourWater:
      return playClip({.file = "vx_csb/CF_galiji_2_daoshui_animate.csb",
                       .covers = "guo",
                       .adds = "guo/shui",
                       .returns = "cailiao/cailiao1/shui",
                       .loopSound = kPourSound,
                       .seconds = 1.25f,
                       .next = kLightPot});
    case kLightPot:
      return askToTapKnob(kTakeCarrot);
    case kTakeCarrot:
      sounds().playLoopEffect(kBurnerSound);
      reveal({"reqi", "luzao/luzao_kai"});
      return askToBring({.item = "cailiao/cailiao1/huluobo", .target = "guo/guo", .next = kAddCarrot});
    case kAddCarrot:
      return addVegetable("huluobo", kTakeBroccoli);
    case kTakeBroccoli:
      return askToBring({.item = "cailiao/cailiao1/xilanhua", .target = "guo/guo", .next = kAddBroccoli});
    case kAddBroccoli:
      return addVegetable("xilanhua", kBoil);
    case kBoil:
      return boil();
    case kPutPotOut:
      removeClip(kBoilingClip);
      // Raw is exchanged for cooked before the pot is revealed, so the change is not seen.
      conceal({"guo/huluobo", "guo/xilanhua"});
      reveal(kCookedVegetables);
      reveal("guo");
      return askToTapFlame(kLadleComes);
    case kLadleComes:
      sounds().stopLoopEffect(kBurnerSound);
      return swapTrays("cailiao/cailiao1", "cailiao/cailiao2", kLadleOut);
    case kLadleOut:
      conceal("luzao/luzao_kai");
      return askToLadleOut();

    case kWokComes:
      return swapPotForWok();
    case kLightWok:
      return askToTapKnob(kTakeOil);
    case kTakeOil:
      reveal("luzao/luzao_kai");
      return askToBring({.item = "cailiao/cailiao3/you", .target = "chaoguo", .next = kPourOil});
    case kPourOil:
      return playClip({.file = clipFile("2_you"),
                       .covers = "chaoguo",
                       .adds = "chaoguo/you",
                       .returns = "cailiao/cailiao3/you",
                       .loopSound = kPourSound,
                       .seconds = 1.09f,
                       .next = kTakeOnion});
    case kTakeOnion:
      startSizzling();
      return askToBring({.item = "cailiao/cailiao3/yangcong", .target = "chaoguo", .next = kAddOnion});
    case kAddOnion:
      return tipIn(clipFile("2_yangcong"), 0.67f, "cailiao/cailiao3/yangcong", "chaoguo/yangcong*", kFryOnion);
    case kFryOnion:
      return askToFryOnion("cailiao/cailiao3/chanzi", clipFile("2_chao1"), clipFile("2_chao2"), kSeasoningsCome);
    case kSeasoningsCome:
      return swapTrays("cailiao/cailiao3", "cailiao/cailiao4", kTakePepper);
    case kLidDrops:
      sounds().playAddTool();
      dropIn("chaoguo/gaizi");
      return goOnAfter(0.5f, kSimmer);
    case kSimmer:
      return simmer();
    case kPutWokOut:
      popOut("jindu");
      return askToTapFlame(STEP_NIUPAI_END2);
    case STEP_NIUPAI_END2:
      stopSizzling();
      return finishStage();
    default:
      return season();
  }
}

void NiuPai2View::addVegetable(const std::string& name, GAME_STEP next) {
  Node& plate = ui("cailiao/cailiao1").at(name);
  // The plate goes back to the tray after the clip, so its contents are hidden first to bring it
  // back empty.
  conceal(plate.children());
  playClip({.file = clipFile(name),
            .covers = "guo",
            .adds = "guo/" + name,
            .returns = plate,
            .sound = kPlopSound,
            .seconds = 0.84f,
            .next = next});
}

void NiuPai2View::boil() {
  conceal("guo");
  addClip(clipFile("zhu1"), kHeatingClip, true);
  // At the halfway mark the heating clip hands over to the boiling one, and that is the clip
  // kPutPotOut removes before it shows the pot again.
  const auto bubble = [this] { comeToTheBoil(kHeatingClip, kBoilingClip, clipFile("zhu2"), clipFile("zhu3")); };
  askToHoldHeat({.risePerLevel = 0.005f, .low = 0.51f, .high = 0.85f, .onHalf = bubble, .next = kPutPotOut});
}

void NiuPai2View::askToLadleOut() {
  // Being constexpr, it can be used in both lambdas without a capture.
  constexpr float kSeconds = 0.58f;
  const auto scoop = [this](int) {
    conceal(kCookedVegetables);
    hideCopyFor(kSeconds);
    playClip({.file = clipFile("laochu"), .covers = "guo", .seconds = kSeconds});
  };
  const auto serve = [this](int) {
    hideCopy();
    playClip(
        {.file = clipFile("zhuangpan"), .covers = kSidePlate, .adds = ui(kSidePlate).children(), .seconds = kSeconds});
  };
  // kWokComes is given to the scoop and not to the clip in `serve`, so the next step may begin
  // while that clip still runs; swapPotForWok() allows for this.
  askToScoop({.tool = "cailiao/cailiao2/shao",
              .food = "cailiao/cailiao2/shao/*",
              .from = "guo/guo",
              .to = kSidePlate,
              .drag = {.file = kSkimmerPicture},
              .load = {{"VX/CF/niupai/chengpin_4.png", {88, 44.8f}, 0.52f},
                       {"VX/CF/niupai/cailiaowan_2.png", {102.8f, 57.4f}, 0.89f},
                       {"VX/CF/niupai/chengpin_4.png", {36.5f, 13.6f}, 0.52f, -9.4f}},
              .onScoop = scoop,
              .onServe = serve,
              .next = kWokComes});
}

void NiuPai2View::swapPotForWok() {
  cutClipsShort();  // The plate leaves with its tray, even if the ladle was let go before it had finished.
  // The clip that was cut short covered this plate, so it is put back in view before the tray
  // moves off.
  reveal(kSidePlate);
  conceal({"guo", "reqi"});
  // This clip names no next step; the tray swap alone leads to kLightWok.
  playClip({.file = clipFile("guotihuan"), .covers = "chaoguo", .seconds = 1});
  swapTrays("cailiao/cailiao2", "cailiao/cailiao3", kLightWok);
}

// Looks the step up row by row. Step 306 matches `take` in the second row and asks for tang; 307
// matches `add` there and plays the clip for 0.91 seconds before going on to 308. A step found in
// no row does nothing, so a new step with neither a case nor a row would leave the stage waiting.
void NiuPai2View::season() {
  for (const auto& [take, add, next, name, sound, seconds] : kSeasonings) {
    Node& item = ui("cailiao/cailiao4").at(name);
    if (step == take) return askToBring({.item = item, .target = "chaoguo", .tip = kSpatulaTip, .next = add});
    if (step != add) continue;
    return playClip({.file = clipFile(std::string("2_") + name),
                     .covers = "chaoguo",
                     .adds = ui("chaoguo").at(name),
                     .returns = item,
                     .loopSound = sound,
                     .seconds = seconds,
                     .next = next});
  }
}

void NiuPai2View::simmer() {
  // Bar and clip share one duration, so that the bar is full when kPutWokOut begins and takes it
  // away.
  constexpr float kSeconds = 5.34f;
  fillBarIn(kSeconds);
  playClip({.file = clipFile("2_zhujiang"),
            .covers = {"chaoguo", "chaoguo/wancheng"},
            .seconds = kSeconds,
            .loops = true,
            .next = kPutWokOut});
}

}  // namespace game
