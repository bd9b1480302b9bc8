/*
 * Draws the farm's plots from the farm manager's records and turns touches into planting, care and
 * harvest. Watering and fertilising play a clip and then advance the growth, while pests open a
 * game of their own. Planting and harvesting both end in addCai(), which redraws all the plots.
 * Two tutorials run through the view: the main one, which takes over the touches while it runs,
 * and a short planting lesson, which makes the care request ask for pest control.
 */
#include "management/farm/NongChangView.h"

#include "management/farm/NongChangManager.h"
#include "management/farm/NongChangShaChongView.h"
#include "management/farm/NongChangZhongView.h"
#include "management/hud/ZhuUiView.h"
#include "management/land/FadingCopy.h"
#include "management/progress/ChengJiuManager.h"
#include "services/SoundManager.h"
#include "services/XinShouManager.h"
#include "state/LocalManager.h"

namespace game {
namespace {

// The main tutorial's steps on the farm, and their targets.
constexpr int kArriveStep = 15;
constexpr int kSoilStep = 16;
constexpr int kHarvestStep = 20;
constexpr int kUpgradeSignStep = 22;
constexpr int kLeaveUpgradesStep = 24;
constexpr int kLeaveFarmStep = 25;
constexpr const char* kFirstSoil = "tian/@0";
constexpr const char* kFirstHarvest = "jindu/@0/shouhuo";
constexpr const char* kFirstUpgradeSign = "shengji/@0";

// The planting tutorial, which shows the pests' icon.
constexpr int kLessonAhead = 40;
constexpr int kLessonShowing = 41;
constexpr int kLessonDone = 42;
// The position of the pest picture among the children of a care bubble.
constexpr int kPestIcon = 2;

}  // namespace

NongChangView::NongChangView()
    : LandView(farm(), {.background = "vx_csb/VX_bj.csb",
                        .scene = "vx_csb/VX.csb",
                        .grounds = "tian",
                        .contents = "cai",
                        .speedUpPrice = 50,
                        .secondsBetweenDraws = 30,
                        .achievement = CHENGJIU_PLOTS}) {}

void NongChangView::onRun() {
  LandView::onRun();
  addCaiHuang();
  after(1.5f, [this] { addXinShou(); });
}

void NongChangView::showGround(const Land& plot) {
  part<Sprite>("tian", plot.id).setImage("VX/VX/nongtian_" + std::to_string(plot.shownLevel()) + ".png");
}

// Crops.

std::string NongChangView::getCaiImage(int kind, int stage) {
  // Potato at stage 2, for example, gives "VX/VX/zhongzhi_tudou_2.png".
  const std::string stem = farm().produce(kind).art;
  return "VX/VX/" + (stem.empty() ? "" : stem + std::to_string(stage) + ".png");
}

void NongChangView::addCaiHuang() {
  // The sway scales the crop's node, while the pop-up after planting scales the picture inside it,
  // so neither overwrites the other.
  for (Node* crop : ui("cai").children()) crop->run(forever({scaleTo(1, {1, 1.05f}), scaleTo(1, 1)}));
}

void NongChangView::addCai(bool fromRefresh) {
  beginRefresh();
  for (const Land& plot : farm().lands()) {
    part("cai", plot.id).setVisible(plot.kind != NONGCHANG_NONE);
    if (plot.kind != NONGCHANG_NONE) showCrop(plot, fromRefresh);
  }
}

// The stage follows from the elapsed time: with a growTime of 60, the crop is at stage 1 up to 29
// and at stage 2 from 30, until showGrowth() returns true and stage 3 shows.
void NongChangView::showCrop(const Land& plot, bool fromRefresh) {
  Node& crop = part("cai", plot.id);
  auto& picture = crop.at<Sprite>("@0");
  const auto showStage = [&picture, kind = farm().shownKind(plot.kind)](int stage) {
    picture.setImage(getCaiImage(kind, stage));
  };
  // Nobody is kept waiting in the tutorial.
  const int growTime = tutorial().isRunning() ? 0 : plot.growTime();
  // Read once, so that the comparisons below all judge the same moment.
  const int elapsed = plot.elapsed();
  if (showGrowth(plot, growTime)) {
    showStage(3);
  } else if (elapsed == growTime / 2) {
    showStage(1);  // What fades out must be this crop, even if it has not been shown yet.
    sounds().playEffect("VX/VX/bianhua.mp3");
    // The picture is swapped while the crop is invisible, between two fades of 0.1 seconds. This
    // plays only if a draw falls exactly on the halfway mark; a later draw goes straight to stage
    // 2.
    crop.run(sequence({fadeTo(0.1f, 0), call([showStage] { showStage(2); }), fadeTo(0.1f, 255)}));
  } else {
    showStage(elapsed < growTime / 2 ? 1 : 2);
  }
  // Planting redraws all plots, and the elapsed time picks out the new crop among them. A periodic
  // redraw may also fall within that first second, and `fromRefresh` keeps it from repeating the
  // pop-up.
  if (elapsed <= 1 && !fromRefresh) {
    picture.setScale(0);
    picture.run(scaleTo(0.3f, 1));
  }
}

void NongChangView::openShop(Node& soil) {
  auto* shop = create<NongChangZhongView>();
  openOnScene(shop);
  // The tag of a soil node is the id of its plot.
  shop->addNongChang(&soil, soil.tag());
}

void NongChangView::onStocked(int /*id*/) {
  addCai(false);
  addXinShou();
  if (tutorial().isRunning() || tutorial().getZhongZhiXinShouIndex() != kLessonAhead) return;
  // Saved as done before it shows, so that a restart never repeats it.
  endLesson();
  saves().writeLocal_XinShou2();
  // Back from 42 to 41 in memory, so that isLessonShowing() holds when the care event is raised
  // next.
  tutorial().setZhongZhiXinShouIndex(kLessonShowing);
  addShiJian();
}

// The reward and the fading copy need the crop as it stands, so they come before the record is
// cleared. After that the kind is gone, and the redraw hides the crop.
void NongChangView::addShuo(int id) {
  const Node& crop = part("cai", id);
  addShouHuo(farm().getNongChang(id).zhongZi(), crop);
  addShouHuoCai(crop.at<Sprite>("@0"));
  farm().changeNongChangZhong(id, NONGCHANG_NONE, 0);
  addCai(true);
}

void NongChangView::addShouHuoCai(const Sprite& crop) {
  addFadingCopy(layout(), crop, 0.3f, 100);
}

// Care.

void NongChangView::showCareRequest(Node& bubble) {
  // A bubble that already shows keeps its icon; a new draw would change the care that the player
  // has been asked for.
  if (bubble.isVisible()) return;
  const int drawn = randomBelow(bubble.childCount());
  showCareIcon(bubble, isLessonShowing() ? kPestIcon : drawn);
  if (isLessonShowing()) tutorial().addStepZhongZhi(*bubble.children().at(kPestIcon));
}

void NongChangView::startCare(const std::string& care, int id) {
  if (care == "shuihu") {
    addShuiAction(id);
  } else if (care == "feiliao") {
    addFeiLiaoAction(id);
  } else if (care == "chong") {
    // The pest game advances the growth itself when it is won, so here it only needs to know the
    // plot before it opens.
    auto* spray = create<NongChangShaChongView>();
    spray->setNongchang_id(id);
    openOnScene(spray);
  }
}

void NongChangView::addShuiAction(int id) {
  playCareClip(id, "vx_csb/VX_shui_animate.csb", "pentou.mp3", [this, id] {
    addShuiEnd(id);
    farm().changeNongChangZhongTime(id, kCareSeconds);
  });
}

void NongChangView::addFeiLiaoAction(int id) {
  playCareClip(id, "vx_csb/VX_feiliao_animate.csb", "daotang.mp3", [this, id] {
    farm().changeNongChangZhongTime(id, kCareSeconds);
    addFeiLiaoEnd(id);
  });
}

// The tutorials.

bool NongChangView::isLessonShowing() const {
  return tutorial().getZhongZhiXinShouIndex() == kLessonShowing;
}

void NongChangView::endLesson() {
  tutorial().setZhongZhiXinShouIndex(kLessonDone);
}

void NongChangView::addShengJi() {
  LandView::addShengJi();
  addXinShou();
}

// Rings the target of the current step. Steps without a case, 21 among them, leave the ring as it
// is.
void NongChangView::addXinShou() {
  if (tutorial().advance(kArriveStep, kSoilStep)) return tutorial().addStep(ui(kFirstSoil));
  switch (tutorial().getXinShouIndex()) {
    case kHarvestStep:
      return tutorial().addStep(ui(kFirstHarvest));
    case kUpgradeSignStep:
      return tutorial().addStep(ui(kFirstUpgradeSign));
    case kLeaveUpgradesStep:
      return tutorial().addStep(hud().button("shengji_guanbi"));
    case kLeaveFarmStep:
      return tutorial().addStep(hud().button("canting"));
    default:
      return;
  }
}

bool NongChangView::onTouchBegan(const Touch& touch) {
  if (!tutorial().isRunning()) return LandView::onTouchBegan(touch);
  // While the main tutorial runs, LandView's own touch handling is bypassed, and a touch anywhere
  // but on the awaited node is refused.
  setClickNode(takeTutorialTouch(touch.location));
  return getClickNode() != nullptr;
}

Node* NongChangView::takeTutorialTouch(Vec2 point) {
  for (const auto& [step, path] :
       {std::pair{kSoilStep, kFirstSoil}, {kHarvestStep, kFirstHarvest}, {kUpgradeSignStep, kFirstUpgradeSign}}) {
    // The hit test comes first, so pass() is tried only for a node that was really touched, and a
    // miss cannot move the tutorial on.
    if (!getIsClickNode(&ui(path), point) || !tutorial().pass(step)) continue;
    // The next target is on the HUD and has no case in addXinShou(), so its ring is placed here.
    if (step == kHarvestStep) tutorial().addStep(hud().button("shengji"));
    return &ui(path);
  }
  return nullptr;
}

}  // namespace game
