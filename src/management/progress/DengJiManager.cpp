/*
 * Counts served dishes and, at the quota of the current level, raises the level, grants its perks
 * and starts the celebration. The level rises at once, while the popup waits for a particle
 * effect, and pending_ is set for that time. finishLevelUp then clears the customers and opens the
 * popup for a new level or for the cleared game.
 */
#include "management/progress/DengJiManager.h"

#include "app/RootLayers.h"
#include "management/economy/Amounts.h"
#include "management/hud/ZhuUiView.h"
#include "management/progress/ChengJiuManager.h"
#include "management/progress/ShengJiView.h"
#include "management/progress/TongGuanView.h"
#include "management/ranch/MuChangManager.h"
#include "management/restaurant/CaiManager.h"
#include "management/restaurant/CanTingView.h"
#include "management/restaurant/GuKeManager.h"
#include "services/ParManager.h"
#include "state/LocalManager.h"

namespace game {
namespace {

// Indexed by the current level: 5 dishes lead from level 0 to 1, and 80 from level 5 to 6.
constexpr int kDishesPerLevel[DengJiManager::kTopLevel] = {5, 10, 30, 50, 60, 80};

void grantPerks(int level) {
  // The goals of this achievement are 1, 2 and 3, and each tier counts from 0, so adding 1, 3 and
  // 6 completes one tier each time.
  if (level == 1 || level == 3 || level == DengJiManager::kTopLevel) {
    ChengJiuManager::getInstance()->changeChengJiu(CHENGJIU_LEVEL, level);
    saves().writeLocal_ChengJiu();
  }
  if (level == 2) ranch().changeMuChangOpen(MuChangManager::kFirstPond);
}

void finishLevelUp(int level) {
  customers().clearGuKe();
  dishes().initCaiOpen();
  dishes().setIsHuanCai(true);
  if (CanTingView* restaurant = CanTingView::current()) restaurant->addPause();
  if (level < DengJiManager::kTopLevel) {
    openPopup<ShengJiView>();
  } else {
    openPopup<TongGuanView>();
  }
}

}  // namespace

int DengJiManager::getShengJiMax(int level) {
  return level >= 0 && level < kTopLevel ? kDishesPerLevel[level] : 0;
}

void DengJiManager::addLiaoLi() {
  if (level_ < kTopLevel) {
    served_ = saturatingSum(served_, 1);
    if (served_ >= getShengJiMax(level_)) {
      // The perks belong to the level just reached, hence the increment first.
      grantPerks(++level_);
      served_ = 0;
      addShengJi();
    }
  }
  saves().writeLocal_ShengJi();
}

void DengJiManager::addShengJi() {
  pending_ = true;
  director().scene()->run(
      sequence({delay(0.5f), call([] { particles().addWanChengXiaoParticle(hud().levelFigure(), true); }), delay(2),
                call([this] { finishLevelUp(level_); })}));
}

}  // namespace game
