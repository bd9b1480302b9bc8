/*
 * Hands out ingredients and gold in four packs, one for a video and three from buttons of their
 * own. Each handler only describes its pack, and `grant` does the work for all of them: stocks
 * first, then the save, then the gold. Outside the warehouse the popup stays open afterwards.
 */
#include "management/economy/ChongZhiView.h"

#include "app/ScreenManager.h"
#include "management/economy/JinBiManager.h"
#include "management/restaurant/CaiLiaoManager.h"
#include "services/LanguageManager.h"
#include "state/LocalManager.h"

namespace game {

// The amounts are for each kind of ingredient, not totals, and one left at 0 gives nothing of that
// origin. `button` is also where the coins are shown.
struct ChongZhiView::Pack {
  const char* button;
  int eachFromFarm = 0;
  int eachFromRanch = 0;
  int gold;
};

void ChongZhiView::onRun() {
  loadPopup("vx_csb/ui_chongzhi.csb");
  useEnglishArt(ui<Sprite>("bg"), "ying/chongzhi/dikuang.png");
  useEnglishArt(ui<Sprite>("shipin"), "ying/chongzhi/di_1.png");
  useEnglishArt(ui<Sprite>("qian1"), "ying/chongzhi/di_2.png");
  useEnglishArt(ui<Sprite>("qian2"), "ying/chongzhi/di_3.png");
  useEnglishArt(ui<Sprite>("qian3"), "ying/chongzhi/di_4.png");
  addButton("close", [this] { close(); });
  addButton("shipin", [this] { RewardVideoManager::getInstance()->requestVideo(*this); });
  addButton("qian1", [this] { addNeiGou1(); });
  addButton("qian2", [this] { addNeiGou2(); });
  addButton("qian3", [this] { addNeiGou3(); });
}

void ChongZhiView::addShiPin() {
  grant({.button = "shipin", .eachFromFarm = 2, .eachFromRanch = 2, .gold = 200});
}

void ChongZhiView::addNeiGou1() {
  grant({.button = "qian1", .eachFromFarm = 30, .gold = 1000});
}

void ChongZhiView::addNeiGou2() {
  grant({.button = "qian2", .eachFromRanch = 30, .gold = 1000});
}

void ChongZhiView::addNeiGou3() {
  grant({.button = "qian3", .eachFromFarm = 30, .eachFromRanch = 30, .gold = 3000});
}

void ChongZhiView::grant(const Pack& pack) {
  for (const CAILIAO_PRO& ingredient : ingredients().records()) {
    const int amount = ingredient.fromRanch ? pack.eachFromRanch : pack.eachFromFarm;
    if (amount > 0) ingredients().changeCaiLiao(ingredient.id, amount);
  }
  // One save after the loop covers all the changed stocks.
  saves().writeLocal_CaiLiao();
  // The warehouse shows the stocks, so it is built again.
  const bool inWarehouse = currentScene() == SCENE_CANGKU;
  // The change of scene takes this popup's button away, so in the warehouse the gold is added
  // without a node to show it at.
  JinBiManager::getInstance()->addJinBi(pack.gold, inWarehouse ? nullptr : &ui(pack.button));
  if (inWarehouse) changeScene(SCENE_CANGKU);
}

}  // namespace game
