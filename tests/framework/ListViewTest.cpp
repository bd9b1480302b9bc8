/*
 * Fills a list with twelve coins and checks its layout, selection, dragging, scrolling and closing
 * through real touches. CoinList::fill() creates the icons, hands them to the list and keeps plain
 * pointers to them, through which the tests tap the icons and read their state. The list owns the
 * icons, so these pointers are good until the next fill(). CountingIcon counts the clicks that get
 * through to an icon.
 */
#include "framework/ListView.h"

#include "support/GameTest.h"

namespace game {
namespace {

struct CountingIcon : ListIconView {
  int clicks = 0;
  using ListIconView::onClick;
  void onClick(Vec2 /*point*/) override { ++clicks; }
};

/// Twelve coins in an area of 586 by 472. The one numbered 3 is locked behind a video.
struct CoinList : ListSUIView {
  std::vector<CountingIcon*> coins;

  void onRun() override { loadUI("vx_csb/ui_chengjiu.csb"); }
  void fill(LIST_DIRECTION direction, float scale = 0.5f) {
    // Forgets the old icons before addIconView() lets them go.
    coins.clear();
    for (int i = 0; i < 12; ++i) {
      CountingIcon* coin = coins.emplace_back(create<CountingIcon>());
      coin->setIconName("icon_shu");
      coin->setIconNum(i);
      coin->setIsClickFlag(ListIconView::kTurningGlow);
      coin->addFile("VX/UI/jb.png", scale);
    }
    addIconView({coins.begin(), coins.end()}, direction);
  }
};

class Lists : public GameTest {
 protected:
  CoinList& show(LIST_DIRECTION direction) {
    launchInto(SCENE_DITU);
    CoinList& list = *UiLayer::getInstance()->addChild(create<CoinList>());
    list.fill(direction);
    return list;
  }
};

TEST_F(Lists, CellsSpanTheAreaAndARefillLetsTheOldIconsGo) {
  CoinList& list = show(LIST_VERTICAL);
  EXPECT_EQ(list.getIconSize(0), (Size{586, 100}));
  // Index 12 is one past the last icon and gives an empty size.
  EXPECT_EQ(list.getIconSize(12), Size{});
  const Weak<CountingIcon> old = list.coins[0];
  list.fill(LIST_HORIZONTAL, 2);
  // The old icons need not be gone at once, but must be soon after the refill.
  wait(0.1);
  EXPECT_FALSE(old);
  EXPECT_EQ(list.ui("quyu").childCount(), 1);
  // The coin is 80 wide: 80 * 2 * 1.28 = 204.8. Across the scroll direction a cell fills the area,
  // here its height of 472.
  EXPECT_FLOAT_EQ(list.getIconSize(0).width, 80 * 2 * 1.28f);
  EXPECT_EQ(list.getIconSize(0).height, 472);
}

TEST_F(Lists, ATapSelectsOneIconUnlessItIsLockedOrFadedOut) {
  const auto& coins = show(LIST_VERTICAL).coins;
  coins[2]->at("icon").setOpacity(0);
  for (const int i : {0, 1, 2, 3}) tap(*coins[i]);
  // Icons 0 and 1 sound. Icon 2 is faded out, and icon 3 is locked and offers its video instead.
  EXPECT_EQ(timesPlayed("doudou.mp3"), 2);
  EXPECT_FALSE(coins[0]->child("list_yes"));
  EXPECT_TRUE(coins[1]->child("list_yes"));
  EXPECT_TRUE(coins[3]->child("lock_rewardvideo"));
  watchVideo();
  EXPECT_FALSE(coins[3]->child("lock_rewardvideo"));
  // Watching the video only removes the lock; it takes another tap to click the icon.
  tap(*coins[3]);
  EXPECT_EQ(coins[2]->clicks, 0);
  EXPECT_EQ(coins[3]->clicks, 1);
}

TEST_F(Lists, AnIconComesOutSixtyScaledUnitsAcrossTheList) {
  // One and a half times 1210 by 680, which turns the sixty units into 90 window units: 89 is too
  // little and 91 enough, to either side.
  options.size = {1815, 1020};
  CoinList& list = show(LIST_VERTICAL);
  const auto pullsOut = [&](int index, float distance) {
    down(*list.coins[index]);
    glide(fingerPosition() + Vec2{distance, 0});
    // Both signs are needed: a copy under the finger and the icon itself hidden.
    const bool out = draggedCopy() && !list.coins[index]->isVisible();
    up();
    // Gives the icon time to come back before the next pull.
    wait(0.4);
    return out;
  };
  EXPECT_FALSE(pullsOut(0, 200)) << "not allowed yet";
  list.setIsDroped(true);
  // An icon numbered -1 cannot be pulled out, whatever the distance.
  list.coins[1]->setIconNum(-1);
  EXPECT_FALSE(pullsOut(0, 89));
  EXPECT_TRUE(pullsOut(0, -91));
  EXPECT_FALSE(pullsOut(1, 200));
  EXPECT_FALSE(pullsOut(3, 200)) << "locked";
  EXPECT_TRUE(list.coins[0]->isVisible());
  EXPECT_EQ(list.coins[0]->clicks, 0);
}

TEST_F(Lists, TheIntroScrollsEndWhereTheySay) {
  CoinList& list = show(LIST_VERTICAL);
  for (const LIST_DIRECTION direction : {LIST_VERTICAL, LIST_HORIZONTAL}) {
    list.fill(direction);
    list.playStartSlideEnd();
    // Checked before time passes, to show that the slide really begins at the start.
    EXPECT_TRUE(list.coins.front()->isInScene());
    wait(0.55);
    EXPECT_TRUE(list.coins.back()->isInScene() && !list.coins.front()->isInScene());
    list.playEndSlideStart();
    wait(0.55);
    EXPECT_TRUE(list.coins.front()->isInScene() && !list.coins.back()->isInScene());
    list.playStartSlideNum(0.25f);
    wait(0.55);
    // Twelve cells of 100 make 1200, and a quarter of that is 300. The same distance is expected
    // in both directions.
    EXPECT_FLOAT_EQ((view<TableView>().offset() - list.getListMinContentOffset()).length(), 300);
  }
}

TEST_F(Lists, ATouchBesideTheListSlidesItOutOnlyIfAskedTo) {
  CoinList& list = show(LIST_VERTICAL);
  tap({20, 300});
  wait(0.7);
  EXPECT_TRUE(list.isVisible());
  list.setIsClickClose(true);
  tap({20, 300});
  wait(0.7);
  EXPECT_FALSE(list.isVisible());
  // The list has moved right by the width of its background, and is hidden as well.
  EXPECT_EQ(list.position(), (Vec2{list.ui("bg").size().width, 0}));
  list.setListVisible(true);
  wait(0.55);
  // A tap on an icon is not beside the list, so it clicks and the list stays.
  tap(*list.coins[0]);
  EXPECT_EQ(list.position(), Vec2{});
  EXPECT_EQ(list.coins[0]->clicks, 1);
}

}  // namespace
}  // namespace game
