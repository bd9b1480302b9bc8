/*
 * Shows one category of decorations at a time and lets the player buy or apply its styles. A tab's
 * tag picks the category and a cell's tag the style; together they give the item's id in the shop.
 * A tap on a locked cell leads to the purchase, and a tap on an open one stores the choice and
 * redraws the restaurant. The visible lock is what decides between the two, so addIcon must run
 * again after a purchase.
 */
#include "management/restaurant/ZhuangXiuView.h"

#include "app/RootLayers.h"
#include "engine/widgets/Label.h"
#include "management/economy/GouMaiView.h"
#include "management/progress/ChengJiuManager.h"
#include "management/restaurant/CanTingView.h"
#include "management/restaurant/ZhuangXiuManager.h"
#include "state/DataManager.h"
#include "state/LocalManager.h"

namespace game {
namespace {

struct Category {
  void (DataManager::*choose)(int style);
  void (CanTingView::*redraw)(bool picked);
};

// In the order of the categories 1 to 7, since addZhuangXiu looks up a row by category - 1.
constexpr Category kCategories[] = {
    {&DataManager::setCangTingMen, &CanTingView::addZhuangXiuMen},
    {&DataManager::setCangTingPenZai, &CanTingView::addZhuangXiuPenZai},
    {&DataManager::setCangTingQiang, &CanTingView::addZhuangXiuQiang},
    {&DataManager::setCangTingDiBan, &CanTingView::addZhuangXiuDiBan},
    {&DataManager::setCangTingDiTan, &CanTingView::addZhuangXiuDiTan},
    {&DataManager::setCangTingChuang, &CanTingView::addZhuangXiuChuang},
    {&DataManager::setCangTingZhuoYi, &CanTingView::addZhuangXiuZhuoYi},
};

ZhuangXiuManager& shop() {
  return *ZhuangXiuManager::getInstance();
}

}  // namespace

void ZhuangXiuView::onRun() {
  loadPopup("vx_csb/ui_zhuangxiu.csb");
  addButton("close", [this] { close(); });
  for (Node* tab : ui("tool").children()) addButton(*tab, [this, tab] { addIcon(tab->tag()); });
  for (Node* cell : ui("icon").children()) addButton(cell->at("icon"), [this, cell] { tapStyle(*cell); });
  addIcon(1);
}

void ZhuangXiuView::addIcon(int category) {
  addXuanZhong(1);
  currentCategory_ = category;
  showOnlyTag(ui("zhong"), category);
  for (const Node* cell : ui("icon").children()) {
    cell->at<Sprite>("icon").setImage("VX/UI/zhuangxiu/xuanxiang_" + std::to_string(category) + "_" +
                                      std::to_string(cell->tag()) + ".png");
    Node* price = cell->child("jiage");
    if (!price) continue;  // The first style is free.
    // Category 3 with style 2 is item (3 - 1) * 3 + 2 = 8, the wall for 800.
    const ZHUANGXIU_TYPE item = shop().getZhuangXiu(ZhuangXiuManager::itemId(category, cell->tag()));
    cell->at("suo").setVisible(!item.open);
    price->setVisible(!item.open);
    price->at<Label>("num").setNumber(item.price);
  }
}

void ZhuangXiuView::addXuanZhong(int style) {
  showOnlyTag(ui("xuanzhong"), style);
}

void ZhuangXiuView::tapStyle(Node& cell) {
  // The free style's cell may have no lock at all, which counts as open.
  if (const Node* lock = cell.child("suo"); lock && lock->isVisible()) {
    return buy(ZhuangXiuManager::itemId(currentCategory_, cell.tag()), cell.at("icon"));
  }
  addXuanZhong(cell.tag());
  addZhuangXiu(cell.tag());
}

// The popup gets the price and what to do once the item is bought. Buying does not apply the
// style: it only opens the lock, and the next tap on the cell applies it. changeZhuangXiuOpen
// saves the ownership itself, so only the achievement is left to save here.
void ZhuangXiuView::buy(int item, Node& icon) {
  openPopup<GouMaiView>()->addJiaGe(shop().getZhuangXiu(item).price, &icon, [this, item] {
    shop().changeZhuangXiuOpen(item);
    addIcon(currentCategory_);
    ChengJiuManager::getInstance()->changeChengJiu(CHENGJIU_DECORATIONS, 1);
    saves().writeLocal_ChengJiu();
  });
}

void ZhuangXiuView::addZhuangXiu(int style) {
  const Category& category = kCategories[currentCategory_ - 1];
  (DataManager::getInstance()->*category.choose)(style);
  // With no restaurant on show there is nothing to redraw, but the choice is still stored and
  // saved.
  if (CanTingView* restaurant = CanTingView::current()) (restaurant->*category.redraw)(true);
  saves().writeLocal_ZhuangXiu();
}

}  // namespace game
