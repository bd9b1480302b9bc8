// Whatever a save holds, every scene and popup opens. The keys take each odd value a handful at a time;
// ZESTMOOR_KEY_HANDS=1000 tries every key on its own.
#include <climits>

#include "ads/promotion/KWAppTuiChuView.h"
#include "ads/promotion/RatingViews.h"
#include "app/LanguageViews.h"
#include "kitchen/popups/ZhiZuoFanHuiView.h"
#include "kitchen/popups/ZhiZuoJiaBeiView.h"
#include "management/economy/ChongZhiView.h"
#include "management/economy/CunQianGuanView.h"
#include "management/economy/GouMaiBuGouView.h"
#include "management/farm/NongChangShaChongView.h"
#include "management/farm/NongChangView.h"
#include "management/farm/NongChangZhongView.h"
#include "management/land/JiaSuView.h"
#include "management/land/ShengJiXinXiView.h"
#include "management/progress/ChengJiuView.h"
#include "management/progress/CollectionViews.h"
#include "management/progress/DailyManager.h"
#include "management/progress/DailyView.h"
#include "management/progress/DengJiBuZuView.h"
#include "management/progress/RenWuView.h"
#include "management/progress/ShengJiView.h"
#include "management/progress/TongGuanView.h"
#include "management/progress/TrophyViews.h"
#include "management/ranch/MuChangCareViews.h"
#include "management/ranch/MuChangDongWuViews.h"
#include "management/restaurant/CaiDanView.h"
#include "management/restaurant/CaiManager.h"
#include "management/restaurant/CangKuPopups.h"
#include "management/restaurant/DayView.h"
#include "management/restaurant/GuKeManager.h"
#include "management/restaurant/ZhuangXiuView.h"
#include "robot/Effort.h"
#include "robot/Monkey.h"
#include "state/Archive.h"
#include "support/GameTest.h"
#include "support/SavedGroups.h"

namespace game {
namespace {

/// A game in full swing, so that no key is hidden behind another's default.
Store::Values busySave(int now) {
  // Land ids 1 to 6 each get their own number as what grows or lives there, so a single save holds
  // six different kinds on both lands.
  Store::Values save{{"dengji", 5}, {"jinbi", 5000}};
  for (int id = 1; id <= 6; ++id) {
    for (const auto& [land, kind] : {std::pair{"nongchang", "_zhongzi"}, {"muchang", "_dongwu"}}) {
      save[recordKey(land, id, "_open")] = true;
      save[recordKey(land, id, kind)] = id;
      // The starting times are staggered: id 1 began 15 before `now` and id 6 began 90 before it,
      // so the six stand at different ages. `now` has to be the clock that the game is launched
      // with.
      save[recordKey(land, id, kind) + "_time"] = now - id * 15;
    }
  }
  return save;
}

// The UI layer is emptied first, so that nothing opened in the last scene is carried over into
// this one.
void visit(CURRENTSCENE scene, double seconds) {
  UiLayer::getInstance()->removeAllChildren();
  ScreenManager::getInstance()->changeScene(scene, false);
  wait(seconds);
}

// The popups are opened from left to right with no wait in between, so they are all up together
// and share the one wait at the end.
template <class... Popups>
void open() {
  (openPopup<Popups>(), ...);
  wait(0.1);
}

// Needs a land scene to be showing, since the popup is hung into the current LandView.
template <class Popup>
Popup& openOnLand() {
  auto* popup = create<Popup>();
  view<LandView>().addSUINode(popup);
  return *popup;
}

/// Long enough for the hints that come late.
constexpr double kStay = 1.6;

void tourLand() {
  for (const CURRENTSCENE scene : {SCENE_NONGCHANG, SCENE_MUCHANG}) {
    visit(scene, kStay);
    LandView& land = view<LandView>();
    land.addShiJian();
    for (int id = 1; id <= 6; ++id) {
      // Six views are built and added with ids 1 to 6, and each leaves at once, so that they do
      // not pile up over the land.
      if (scene == SCENE_MUCHANG) {
        auto* spray = create<MuChangShaChongView>();
        spray->setMuchang_id(id);
        land.addSUINode(spray);
        spray->removeFromParent();
      }
      land.addJiaSu(id);
      // The entries of `jindu` carry the land id as their tag. What the tap may have opened in the
      // UI layer is removed before the next id has its turn.
      tap(land.ui("jindu").childByTag(id)->at("shouhuo"));
      UiLayer::getInstance()->removeAllChildren();
    }
    wait(0.4);
  }
  // The loop has ended in SCENE_MUCHANG, so these six all open there, those of the farm too.
  openOnLand<NongChangZhongView>();
  openOnLand<MuChangDongWu1View>();
  openOnLand<MuChangDongWu2View>();
  openOnLand<NongChangShaChongView>();
  openOnLand<MuChangDaSaoView>();
  openOnLand<MuChangHuanShuiView>();
  open<GouMaiView, GouMaiBuGouView, JiaSuView, ShengJiXinXiView, DengJiBuZuView>();
}

void tour() {
  visit(SCENE_LOGO, 0.1);
  visit(SCENE_HOME, 0.1);
  open<LanguageView, PingFenView, KWAppTuiChuView>();
  customers().clearGuKe();
  visit(SCENE_CANTING, 4.2);
  customers().setGuKeEnd(1);
  open<CaiDanView, ZhuangXiuView, RenWuView, ChengJiuView, ChongZhiView, CunQianGuanView>();
  open<DayView, ShengJiView, TongGuanView>();
  DailyManager::getInstance()->openDailyView();
  open<DailyView, TrophyView, CollectionView>();
  tourLand();
  // Some dishes share a kitchen scene, so the scene alone does not tell them apart: the dish has
  // to be chosen before the visits.
  for (int dish = 1; dish <= 11; ++dish) {
    dishes().chooseDish(dish);
    // The hints get their time with the first dish only. Ten more stays of 1.6 would add 16
    // seconds to each tour.
    visit(SCENE_CANGKU, dish == 1 ? kStay : 0);
    open<CangKuQianWangView, CangKuKuaiSuView>();
    visit(dishes().getCai(dish).scene, 0);
    open<QuXiaoZhiZuoView, ZhiZuoJiaBeiView>();
  }
}

class OddSave : public GameTest, public testing::WithParamInterface<Store::Value> {
 protected:
  // Writes into the store of the running game and then has each group read again. Keys missing
  // from `values` keep what the store holds, which is why every hand is a full copy of the sound
  // save: it also puts right the keys that the hand before had spoilt.
  static void load(const Store::Values& values) {
    for (const auto& [key, value] : values) ports().store->set(key, value);
    saves().readLocal();
    saves().readLocal_Collect();
    saves().readLocal_Trophy();
    saves().readLocal_Daily();
  }
};

TEST_P(OddSave, OpensEverySceneAndPopup) {
  launchInto(SCENE_DITU, busySave(static_cast<int>(options.clock)));
  const Store::Values sound = writeEveryGroup();
  // Dealt out like cards, which parts the keys of one record.
  std::vector<Store::Values> hands(std::min<std::size_t>(effort("ZESTMOOR_KEY_HANDS", 3), sound.size()), sound);
  // With three hands, keys 0, 3, 6 and so on turn odd in the first hand, and 1, 4, 7 in the
  // second. Each key is odd in exactly one hand and sound in the others.
  for (std::size_t i = 0; const auto& [key, value] : sound) hands[i++ % hands.size()][key] = GetParam();
  for (const Store::Values& hand : hands) {
    // The tour before has let time pass. The clock goes back to where it started, so that the
    // times which busySave counted back from it fit again.
    app().clock.jump(options.clock - wallClock());
    load(hand);
    tour();
  }
}

TEST_P(OddSave, StartsAndTakesTouchesWithEveryKeyOdd) {
  earlierRun([this] {
    launchInto(SCENE_DITU);
    // The earlier run is there to find out which keys a game writes; each of them then gets the
    // odd value before the real launch.
    for (const auto& [key, value] : writeEveryGroup()) ports().store->set(key, GetParam());
  });
  options.presets["xinshou"] = 39;  // Or the tutorial would refuse the touches.
  launch();
  for (const CURRENTSCENE scene : {SCENE_CANTING, SCENE_CANGKU, SCENE_MUCHANG, SCENE_NONGCHANG}) {
    visit(scene, 0);
    // The scene's number stands where LooseMonkey passes a random one, so the monkey gets the same
    // number for a scene in each run.
    playMonkey(scene, 6, {.pressesBack = false});
  }
}

// Both tests run once for each value, which makes ten cases: below, at and above what a number
// would usually be, the largest int, and a text where a number belongs.
INSTANTIATE_TEST_SUITE_P(Value, OddSave, testing::Values(-1, 0, 99, INT_MAX, std::string("a text")));

}  // namespace
}  // namespace game
