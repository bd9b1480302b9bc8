/*
 * Shows the ingredients in stock and, for a chosen dish, a panel on which its needs are ticked
 * off. openFor stores the choice in CaiManager before the scene changes, and onRun builds the
 * shelf and the panel from it. A tap on an ingredient ticks its slot if there is enough, or else
 * offers the way to the farm or the ranch. Once every visible slot is ticked the cook button
 * appears, and cook() opens the dish's scene or the quick offer. The ticks exist only as visible
 * marks on the slots, so they are lost with the view.
 */
#include "management/restaurant/CangKuView.h"

#include "app/RootLayers.h"
#include "management/restaurant/CaiLiaoManager.h"
#include "management/restaurant/CaiManager.h"
#include "management/restaurant/CangKuPopups.h"
#include "management/restaurant/UnlockLevel.h"
#include "services/EffectManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"
#include "services/XinShouManager.h"

namespace game {
namespace {

constexpr const char* kSlots = "zhizuo/xuqiu";
constexpr const char* kCookButton = "zhizuo/zhizuo";
constexpr int kUntickedOpacity = 155;
/// A dish cooked this often can also be had for a video.
constexpr int kTimesUntilQuickMake = 2;

/// The x of the slots for one, two and three ingredients. Four stand where the layout has them.
constexpr float kSlotX[][3] = {{150}, {0, 300}, {-100, 150, 400}};

/// The tutorial's taps on the shelf: at which index, on which place, and the index that follows.
struct ShelfLesson {
  int index;
  int place;
  int next;
};
// The last row keeps index 31: askForNextTick moves on to 32 once all the slots are ticked.
constexpr ShelfLesson kShelfLessons[] = {{3, 0, 4}, {12, 0, 13}, {28, 0, 29}, {29, 1, 30}, {30, 2, 31}, {31, 3, 31}};

const ShelfLesson* currentShelfLesson() {
  const ShelfLesson* lesson = std::ranges::find(kShelfLessons, tutorial().getXinShouIndex(), &ShelfLesson::index);
  return lesson == std::end(kShelfLessons) ? nullptr : lesson;
}

// The index moves on at the press, before the tap itself is handled, so that addXinShou afterwards
// points to the next place. During the tutorial a press on any other place is refused and changes
// nothing.
bool allowShelfPress(int place) {
  if (!tutorial().isRunning()) return true;
  const ShelfLesson* lesson = currentShelfLesson();
  if (!lesson || lesson->place != place) return false;
  tutorial().removeQuan();
  tutorial().setXinShouIndex(lesson->next);
  return true;
}

bool allowCookPress() {
  if (!tutorial().isRunning()) return true;
  if (tutorial().advance(4, 10)) {
    tutorial().setXinShouIndex(5);  // 10 stays saved: a restart skips the first cooking.
  } else if (!tutorial().advance(32, 33)) {
    return false;
  }
  tutorial().removeQuan();
  return true;
}

}  // namespace

void CangKuView::openFor(int dish) {
  dishes().chooseDish(dish);
  changeScene(SCENE_CANGKU);
}

void CangKuView::onRun() {
  loadBackground("vx_csb/cangku_bj.csb");
  loadUI("vx_csb/cangku.csb");
  addButton(kCookButton, [this] { cook(); }, {.sound = false, .onPress = allowCookPress});
  for (int place = 0; Node * item : ui("cailiao").children()) {
    // The place is captured by value because the counter goes on; it is the position on the shelf
    // that the lessons refer to, not the ingredient's tag.
    addButton(*item, [this, item] { tapIngredient(*item); }, {.onPress = [place] { return allowShelfPress(place); }});
    ++place;
  }
  addXinXi();
  addXuQiu();
  after(1.5f, [this] { addXinShou(); });
}

void CangKuView::addXinXi() {
  for (Node* item : ui("cailiao").children()) {
    const CAILIAO_PRO ingredient = ingredients().getCaiLiao(item->tag());
    const bool unlocked = isUnlocked(ingredient.unlockLevel);
    item->setVisible(unlocked);
    ui("shuliang").childByTag(ingredient.id)->setVisible(unlocked);
    // With nothing to subtract, this writes the full stock.
    addXuQiuNum(ingredient.id, 0);
    Node& lock = *ui("suo").childByTag(ingredient.id);
    lock.setVisible(!unlocked);
    writeUnlockWords(lock.at<Label>("@0"));
  }
}

void CangKuView::addXuQiu() {
  const bool hasDish = dishes().getZhiZuoCai() != 0;
  ui(kSlots).setVisible(hasDish);
  ui(kCookButton).setVisible(false);
  if (!hasDish) return;
  addXuQiuXinXi();
  Node& panel = ui("zhizuo");
  // The resting position is read as the target before the panel is put below it. In the reverse
  // order the panel would glide to -200 and stay there.
  panel.run(moveTo(0.4f, panel.position()));
  panel.setY(-200);
}

void CangKuView::addXuQiuXinXi() {
  const std::vector<ZHIZUO_PRO> cost = ingredients().getZhiZuoCaiLiao();
  const std::vector<Node*> slots = ui(kSlots).children();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    Node& slot = *slots[i];
    slot.setVisible(i < cost.size());
    slot.at("cailiao").setOpacity(kUntickedOpacity);
    slot.at("dui").setVisible(false);
    if (i >= cost.size()) continue;
    slot.at<Sprite>("cailiao").setImage("VX/CK/shicai_xuqiu/xuqiusucai_" + std::to_string(cost[i].caiLiaoId) + ".png");
    slot.at<Label>("num").setNumber(cost[i].amount);
    // Two ingredients take the second row, x 0 and 300. Four are more than the table has rows for,
    // and an empty list never gets this far, so the index can't fall below 0.
    if (cost.size() <= std::size(kSlotX)) slot.setX(kSlotX[cost.size() - 1][i]);
  }
}

// With the panel showing, a tap ticks; without it, a tap offers a trip for more, unless the stock
// is full and more could not be kept.
void CangKuView::tapIngredient(Node& item) {
  if (ui(kSlots).isVisible()) return addXuQiuSuccess(item.tag());
  if (ingredients().getCaiLiao(item.tag()).num < kMaxStock) return offerWayTo(item.tag());
  sounds().playEffect("error.mp3");
  effects().playShake(item, false);
}

void CangKuView::offerWayTo(int ingredient) {
  auto* popup = create<CangKuQianWangView>();
  // The popup goes on screen first, because addMuBiao needs its layout to be loaded.
  addSUINode(popup);
  popup->addMuBiao(ingredients().getCaiLiao(ingredient).fromRanch ? "muchang" : "nongchang");
}

void CangKuView::addXuQiuSuccess(int ingredient) {
  const std::vector<ZHIZUO_PRO> cost = ingredients().getZhiZuoCaiLiao();
  const auto entry = std::ranges::find(cost, ingredient, &ZHIZUO_PRO::caiLiaoId);
  // The dish does not need this ingredient, so the tap has no effect.
  if (entry == cost.end()) return;
  if (ingredients().getCaiLiao(ingredient).num < entry->amount) return offerWayTo(ingredient);
  // A restart during the first cooking leaves the potatoes unspent, and the tutorial no reason to visit the farm.
  tutorial().advance(13, 29);
  // The slots were filled in the order of the cost list, so the entry's position in the list is
  // also its slot.
  const Node& slot = *ui(kSlots).children()[entry - cost.begin()];
  // A second tap on a ticked ingredient ends here, without another flight.
  if (slot.at("dui").isVisible()) return;
  slot.at("cailiao").setOpacity(255);
  slot.at("dui").setVisible(true);
  effects().playToFlatToInit(slot.at("dui"));
  addXuQiuFei(ingredient, slot.at("cailiao"));
  // With 5 in stock and 2 needed the shelf now reads 3, though the stock itself is still 5.
  addXuQiuNum(ingredient, entry->amount);
  askForNextTick();
}

void CangKuView::askForNextTick() {
  // Slots the dish has no use for are hidden and count as done; otherwise a dish with two
  // ingredients could never be cooked.
  const auto isDone = [](const Node* slot) { return !slot->isVisible() || slot->at("dui").isVisible(); };
  if (!std::ranges::all_of(ui(kSlots).children(), isDone)) return addXinShou();
  Node& button = ui(kCookButton);
  button.setVisible(true);
  particles().addWanChengXiaoParticle(button, true);
  effects().playScale(button);
  if (tutorial().getXinShouIndex() == 4 || tutorial().advance(31, 32)) tutorial().addStep(button);
}

void CangKuView::addXuQiuFei(int ingredient, const Node& slotPicture) {
  const auto& item = ui<Sprite>("cailiao/#" + std::to_string(ingredient));
  // The copy flies on a layer of its own. Shelf and slot have different parents, so both ends are
  // converted from window positions.
  Sprite* copy = layout().addChild(create<Sprite>(item.texture()));
  copy->setPosition(layout().fromWindow(item.windowPosition()));
  copy->run(sequence({moveTo(0.3f, layout().fromWindow(slotPicture.windowPosition())), removeSelf()}));
}

void CangKuView::addXuQiuNum(int ingredient, int amount) {
  ui("shuliang").childByTag(ingredient)->at<Label>("@0").setNumber(ingredients().getCaiLiao(ingredient).num - amount);
}

void CangKuView::cook() {
  sounds().playEffect("VX/CK/zhizuo.mp3");
  const CAI_PRO dish = dishes().getCai(dishes().getZhiZuoCai());
  // A dish cooked 0 or 1 times goes straight to its scene; from 2 on the popup comes first.
  if (dish.zhiZuo >= kTimesUntilQuickMake) {
    openPopup<CangKuKuaiSuView>();
  } else {
    changeScene(dish.scene);
  }
}

void CangKuView::addXinShou() {
  // Does nothing when the current index has no lesson on the shelf.
  if (const ShelfLesson* lesson = currentShelfLesson()) tutorial().addStep(*ui("cailiao").children()[lesson->place]);
}

}  // namespace game
