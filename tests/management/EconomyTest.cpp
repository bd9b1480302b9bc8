/*
 * Checks how gold and ingredients are spent, saved up and handed out. Tests open popups through
 * the HUD or directly, press their buttons and then compare the saved values with what the HUD
 * shows. Purchases report through a callback, while the piggy bank and the supplies pay into the
 * save, in part only after a whole video. Amounts build up within a test, so each expected figure
 * rests on the steps before it.
 */
#include "HudFixture.h"
#include "management/economy/ChongZhiView.h"
#include "management/economy/CunQianGuanManager.h"
#include "management/economy/CunQianGuanView.h"
#include "management/economy/GouMaiBuGouView.h"
#include "management/economy/GouMaiView.h"
#include "management/progress/DengJiManager.h"
#include "services/XinShouManager.h"

namespace game {
namespace {

class Economy : public HudFixture {
 protected:
  GouMaiView& offer(int price) {
    auto* popup = openPopup<GouMaiView>();
    // The callback notes the saved gold at the moment of purchase. The list thus shows how often a
    // purchase went through and that the price was already taken.
    popup->addJiaGe(price, nullptr, [this] { goldWhenBought.push_back(saved("jinbi")); });
    wait(0.6);
    return *popup;
  }
  static int stock(int ingredient) { return saved("cailiao" + std::to_string(ingredient) + "_num"); }

  std::vector<int> goldWhenBought;
};

TEST_F(Economy, APurchaseNeedsThePriceAndNotACoinMore) {
  launchInto(SCENE_CANGKU, {{"jinbi", 300}, {"renwu9_shuaxin", 1}});
  press(offer(300).ui("close"));
  EXPECT_EQ(UiLayer::getInstance()->childCount(), 0);

  // One coin more than she has: the offer gives way to the refusal popup and the callback never
  // runs.
  press(offer(301).ui("queding"));
  EXPECT_FALSE(findView<GouMaiView>());
  EXPECT_EQ(text(view<GouMaiBuGouView>(), "info"), "No sufficient money");
  press(view<GouMaiBuGouView>().ui("queding"));
  EXPECT_EQ(saved("jinbi"), 300);
  EXPECT_THAT(goldWhenBought, testing::IsEmpty());

  const GouMaiView& popup = offer(300);
  press(hud().button("nongchang"));
  EXPECT_EQ(currentScene(), SCENE_CANGKU) << "the popup is modal";
  tap(popup.ui("queding"));
  // The second tap comes while the popup is already closing and must not buy again. One entry of
  // 300 - 300 = 0 proves it.
  tap(popup.ui("queding"));
  wait(1.2);
  EXPECT_THAT(goldWhenBought, testing::ElementsAre(0));
  EXPECT_EQ(hud().goldFigure().text(), "0");
  EXPECT_EQ(saved("renwu9_num"), 300);
  EXPECT_EQ(saved("chengjiu8_num1"), 300);
  EXPECT_EQ(timesPlayed("jinbifei.mp3"), 3);
  EXPECT_EQ(UiLayer::getInstance()->childCount(), 0);
}

TEST_F(Economy, TheTutorialsPurchaseCannotBeDeclinedAndIsACheckpoint) {
  launchAtStep(SCENE_NONGCHANG, 19);
  const GouMaiView& popup = offer(30);
  press(popup.ui("close"));
  // Stops the test here if the popup is closing, since the next press needs it.
  ASSERT_FALSE(popup.isClosing());
  press(popup.ui("queding"));
  EXPECT_THAT(goldWhenBought, testing::ElementsAre(970));
  // The saved step runs ahead of the live one: 33 is stored while the tutorial itself has only
  // moved from 19 to 20.
  EXPECT_EQ(saved("xinshou"), 33);
  EXPECT_EQ(tutorial().getXinShouIndex(), 20);
}

TEST_F(Economy, ThePiggyBankGrowsAndStartsOverByLevel) {
  launchInto(SCENE_CANGKU);
  CunQianGuanManager& bank = *CunQianGuanManager::getInstance();
  EXPECT_EQ(hud().piggyBank().at<Label>("num").text(), "100");
  struct Case {
    int level, base, afterADish;
  };
  // Levels -1 and 6 lie outside the table and take the values of its nearest end, 0 and 5.
  for (const Case c : {Case{-1, 100, 105},
                       {0, 100, 105},
                       {1, 200, 205},
                       {2, 300, 310},
                       {3, 400, 410},
                       {4, 600, 615},
                       {5, 800, 820},
                       {6, 800, 820}}) {
    DengJiManager::getInstance()->setDengJi(c.level);
    // Starts the savings over at the level's base, dropping what the previous case had added: 105
    // goes back to 100 for level 0.
    bank.addLingQu();
    EXPECT_EQ(saved("cunqianguan"), c.base) << c.level;
    bank.addLiaoLi();
    EXPECT_EQ(saved("cunqianguan"), c.afterADish) << c.level;
  }
}

TEST_F(Economy, ThePiggyBankPaysOnlyForAWholeVideoAndARestartKeepsIt) {
  earlierRun([this] {
    launchInto(SCENE_CANGKU, {{"dengji", 4}, {"cunqianguan", 735}, {"jinbi", 10}});
    const auto& popup = open<CunQianGuanView>("cunqianguan");
    EXPECT_EQ(text(popup, "num"), "735");
    press(popup.ui("shipin"));
    // A video that is broken off pays nothing and leaves the popup usable for the second try.
    closeVideoEarly();
    wait(2);
    EXPECT_EQ(saved("jinbi"), 10);
    tap(popup.ui("shipin"));
    watchVideo();
    wait(0.6);
    EXPECT_FALSE(findView<CunQianGuanView>());
  });
  launchInto(SCENE_CANGKU);
  // 10 + 735 = 745, read back after a restart. The bank itself is at 600 again, the base for level
  // 4.
  EXPECT_EQ(hud().goldFigure().text(), "745");
  EXPECT_EQ(hud().piggyBank().at<Label>("num").text(), "600");
}

TEST_F(Economy, GoldAndSavingsStopAtTheLargestInt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // A dish adds 5 at the lowest level, which would pass the limit by 3. The payout onto 5 gold
  // would pass it too, and both must stop at the limit instead of wrapping round.
  launchInto(SCENE_CANGKU, {{"jinbi", 5}, {"cunqianguan", kMost - 2}});
  CunQianGuanManager::getInstance()->addLiaoLi();
  EXPECT_EQ(saved("cunqianguan"), kMost);
  tap(open<CunQianGuanView>("cunqianguan").ui("shipin"));
  watchVideo();
  EXPECT_EQ(saved("jinbi"), kMost);
}

TEST_F(Economy, SuppliesBringTheirIngredientsAndGold) {
  launchInto(SCENE_NONGCHANG, {{"jinbi", 0}});
  const auto& popup = open<ChongZhiView>("chognzhi");
  // Four sample ingredients and the gold, in the order of the lists below.
  const auto holdings = [] { return std::vector{stock(1), stock(17), stock(6), stock(10), saved("jinbi")}; };
  press(popup.ui("qian1"));
  EXPECT_EQ(holdings(), (std::vector{50, 30, 0, 10, 1000}));
  press(popup.ui("qian2"));
  EXPECT_EQ(holdings(), (std::vector{50, 30, 30, 40, 2000}));
  press(popup.ui("shipin"));
  closeVideoEarly();
  wait(2);
  EXPECT_EQ(holdings(), (std::vector{50, 30, 30, 40, 2000}));
  tap(popup.ui("shipin"));
  watchVideo();
  // The video adds 2 of each sampled ingredient and 200 gold.
  EXPECT_EQ(holdings(), (std::vector{52, 32, 32, 42, 2200}));
  press(popup.ui("qian3"));
  press(popup.ui("qian3"));
  // Two purchases add 30 each time: 32 + 60 = 92. Ingredient 10 would reach 42 + 60 = 102 but
  // stops at 99, whereas gold goes on to 2200 + 2 * 3000.
  EXPECT_EQ(holdings(), (std::vector{99, 92, 92, 99, 8200}));
}

TEST_F(Economy, SuppliesInTheWarehouseRebuildIt) {
  launchInto(SCENE_CANGKU);
  // A plain tap, because press would wait 0.6 seconds before the loading could be checked.
  tap(open<ChongZhiView>("chognzhi").ui("qian1"));
  EXPECT_TRUE(isLoading());
  wait(3);
  EXPECT_FALSE(findView<ChongZhiView>());
  EXPECT_EQ(hud().goldFigure().text(), "2000");
  EXPECT_EQ(timesPlayed("jinbifei.mp3"), 0);
}

}  // namespace
}  // namespace game
