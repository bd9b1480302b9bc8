// The saved groups of the restaurant: decoration, dishes, ingredients and the day.
#include "management/restaurant/CaiLiaoManager.h"
#include "management/restaurant/CaiManager.h"
#include "management/restaurant/DayManager.h"
#include "management/restaurant/ZhuangXiuManager.h"
#include "state/Archive.h"
#include "state/DataManager.h"
#include "state/LocalManager.h"

namespace game {
namespace {

// Reading and writing share this one body and differ just in the archive passed in, so a key or
// default changed here changes for both directions at once and the two cannot drift apart.
void decorationGroup(Archive archive) {
  // The id is part of the key, so giving a record another id would cut it off from the value saved
  // under the old one. The loop fills records that already exist and adds none, so they have to be
  // in place before a read.
  for (ZHUANGXIU_TYPE& item : ZhuangXiuManager::getInstance()->records()) {
    archive.field(recordKey("zhuangxiu", item.id, "_open"), item.open);
  }
  DataManager& data = *DataManager::getInstance();
  archive.field("zhuangxiu_men", data, &DataManager::getCangTingMen, &DataManager::setCangTingMen, 1);
  archive.field("zhuangxiu_penzai", data, &DataManager::getCangTingPenZai, &DataManager::setCangTingPenZai, 1);
  archive.field("zhuangxiu_qiang", data, &DataManager::getCangTingQiang, &DataManager::setCangTingQiang, 1);
  archive.field("zhuangxiu_diban", data, &DataManager::getCangTingDiBan, &DataManager::setCangTingDiBan, 1);
  archive.field("zhuangxiu_ditan", data, &DataManager::getCangTingDiTan, &DataManager::setCangTingDiTan, 1);
  archive.field("zhuangxiu_chuang", data, &DataManager::getCangTingChuang, &DataManager::setCangTingChuang, 1);
  archive.field("zhuangxiu_zhuoyi", data, &DataManager::getCangTingZhuoYi, &DataManager::setCangTingZhuoYi, 1);
}

void dishesGroup(Archive archive) {
  for (CAI_PRO& dish : dishes().records()) {
    archive.field(recordKey("cai", dish.id, "_num"), dish.num);
    archive.field(recordKey("cai", dish.id, "_open"), dish.open);
    archive.field(recordKey("cai", dish.id, "_open_effect"), dish.openEffect);
    archive.field(recordKey("cai", dish.id, "_zhizuo"), dish.zhiZuo);
    // This has to follow the field call above it, because a read may put a stored false into
    // openEffect.
    if (dish.unlockLevel == 0) dish.openEffect = true;  // The first two dishes are never new.
  }
}

/// Enough for either of the first two dishes, but not for both.
int startingStock(int ingredient) {
  if (ingredient == 1) return 20;
  return ingredient == 2 || ingredient == 3 || ingredient == 10 ? 10 : 0;
}

void ingredientsGroup(Archive archive) {
  for (CAILIAO_PRO& ingredient : ingredients().records()) {
    // The default depends on the ingredient: with nothing saved, ingredient 1 starts at 20,
    // ingredient 10 at 10 and ingredient 4 at 0.
    archive.field(recordKey("cailiao", ingredient.id, "_num"), ingredient.num, startingStock(ingredient.id));
  }
}

void dayGroup(Archive archive) {
  // The day passes through the getter and setter of DayManager, and unlike the decoration choices
  // it names no default of its own.
  archive.field("day", *DayManager::getInstance(), &DayManager::getDay, &DayManager::setDay);
}

}  // namespace

void LocalManager::readLocal_ZhuangXiu() {
  decorationGroup(Archive::kRead);
}

void LocalManager::writeLocal_ZhuangXiu() {
  decorationGroup(Archive::kWrite);
}

void LocalManager::readLocal_Cai() {
  dishesGroup(Archive::kRead);
}

void LocalManager::writeLocal_Cai() {
  dishesGroup(Archive::kWrite);
}

void LocalManager::readLocal_CaiLiao() {
  ingredientsGroup(Archive::kRead);
}

void LocalManager::writeLocal_CaiLiao() {
  ingredientsGroup(Archive::kWrite);
}

void LocalManager::readLocal_Day() {
  dayGroup(Archive::kRead);
}

void LocalManager::writeLocal_Day() {
  dayGroup(Archive::kWrite);
}

}  // namespace game
