/*
 * Blanches the chicken: water and meat go into the pot, the fire is lit, the heat is held until
 * the meat is cooked, and the skimmer carries it to a plate. While the pot boils, clips stand in
 * for the nodes under guo, so blanch hides guo and kSkim must take the clip away and show guo
 * again. Meanwhile the raw and cooked pictures of the meat are crossfaded under the hidden pot,
 * ready for that moment.
 */
#include "recipes/curry_chicken/Stages.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr GAME_STEP kTakeWater{94};
constexpr GAME_STEP kPourWater{95};
constexpr GAME_STEP kTakeChicken{96};
constexpr GAME_STEP kChickenGoesIn{97};
constexpr GAME_STEP kSwitchOn{98};
constexpr GAME_STEP kBlanch{99};
constexpr GAME_STEP kSwitchOff{100};
constexpr GAME_STEP kSkim{101};

/// The names of the clips that stand in for the pot on the fire.
constexpr const char* kWarming = "jirou_zhu_action1";
constexpr const char* kBoiling = "jirou_zhu_action2";

constexpr float kSkimSeconds = 0.67f;

}  // namespace

void GaLiJiRou2View::onRun() {
  loadUI("vx_csb/CF_galiji_2.csb");
  conceal({"guo/shui", "guo/shui_kai", "guo/jirou", "wenduji", "jindu", "mianban", "shao", "shao/@0", "panzi",
           "panzi/@0", "luzao/luzao_kai", "cailiao/*", "reqi"});
  // Left shown but transparent, because blanch brings it in by opacity alone and never reveals it.
  setOpacityOf("guo/jirou_shu", 0);
  // Keeps the steam in front of siblings with a lower z, such as a pot that is shown again later.
  ui("reqi").setZ(2);
  goOnAfter(kAfterSwap, kTakeWater);
}

void GaLiJiRou2View::decodeStep() {
  switch (step) {
    case kTakeWater:
      return askToBring({.item = "cailiao/shui", .target = "guo/guo", .hint = Hint::SlideIn, .next = kPourWater});
    case kPourWater:
      return playClip({.file = "vx_csb/CF_galiji_2_daoshui_animate.csb",
                       .covers = "guo",
                       .adds = "guo/shui",
                       .loopSound = kPourSound,
                       .seconds = 1.25f,
                       .next = kTakeChicken});
    case kTakeChicken:
      return askToBring({.item = "cailiao/jirou", .target = "guo/guo", .hint = Hint::SlideIn, .next = kChickenGoesIn});
    case kChickenGoesIn:
      return playClip({.file = "vx_csb/CF_galiji_2_daojirou_animate.csb",
                       .covers = "guo",
                       .adds = "guo/jirou",
                       .sound = kPlopSound,
                       .seconds = 0.84f,
                       .next = kSwitchOn});
    case kSwitchOn:
      sounds().playAddTool();
      dropIn("panzi", kShortFall);
      return askToTapKnob(kBlanch);
    case kBlanch:
      return blanch();
    case kSwitchOff:
      return askToTapKnob(kSkim);
    case kSkim:
      // At half heat kWarming gave way to kBoiling, so that is the clip to take away.
      removeClip(kBoiling);
      reveal("guo");
      // The boiling water and the flame go together with the burner's sound, so that the skimming
      // starts over a fire that is out.
      conceal({"guo/shui_kai", "luzao/luzao_kai"});
      sounds().stopLoopEffect(kBurnerSound);
      return askToSkim();
    case STEP_GALIJIROU_END2:
      return finishStage();
  }
}

void GaLiJiRou2View::blanch() {
  reveal({"reqi", "luzao/luzao_kai"});
  sounds().playLoopEffect(kBurnerSound);
  conceal("guo");
  addClip("vx_csb/CF_galiji_2_zhu_jirousheng_animate.csb", kWarming, true);
  const auto whiten = [this](float progress) {
    // The two opacities add up to 255: at half progress the cooked picture has 127 and the raw one
    // 128.
    const int cooked = static_cast<int>(255 * progress);
    setOpacityOf("guo/jirou", 255 - cooked);
    setOpacityOf("guo/jirou_shu", cooked);
  };
  // Runs at the half mark and passes on the looping clip's name, the name to come, and the files
  // for the change and for the boil after it.
  const auto bubble = [this] {
    comeToTheBoil(kWarming, kBoiling, "vx_csb/CF_galiji_2_zhu_jiroubianhua_animate.csb",
                  "vx_csb/CF_galiji_2_zhu_jiroushu_animate.csb");
  };
  askToHoldHeat({.onProgress = whiten, .onHalf = bubble, .next = kSwitchOff});
}

void GaLiJiRou2View::askToSkim() {
  const auto lift = [this](int) {
    // One scoop takes all the meat, so the whole picture goes.
    conceal("guo/jirou_shu");
    // The dragged skimmer is hidden just as long as the clip plays; otherwise two skimmers would
    // be seen.
    hideCopyFor(kSkimSeconds);
    playClip({.file = "vx_csb/CF_galiji_2_laochu_jirou_animate.csb", .covers = "guo", .seconds = kSkimSeconds});
  };
  const auto place = [this](int) {
    reveal("panzi/@0");
    // Made transparent before the clip starts, so that the meat is not seen on the plate ahead of
    // the clip that lays it there.
    setOpacityOf("panzi/@0", 0);
    // Hidden without a time limit, unlike in lift: the pot is empty and the skimmer has nothing
    // more to carry.
    hideCopy();
    playClip({.file = "vx_csb/CF_galiji_2_fang_jirou_animate.csb", .returns = "panzi/@0", .seconds = kSkimSeconds});
  };
  askToScoop({.tool = "shao",
              .food = "shao/@0",
              .from = "guo/jirou_shu",
              .to = "panzi",
              .hint = Hint::SlideIn,
              .drag = {.file = kSkimmerPicture, .scale = 1},
              .load = {{"VX/CF/galiji/jirou_shao.png", {92.9f, 59.9f}}},
              .onScoop = lift,
              .onServe = place,
              .then = [this] { useUp(ui("shao")); },
              .next = STEP_GALIJIROU_END2});
}

}  // namespace game
