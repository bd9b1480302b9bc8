/*
 * Keeps the trophy records and saves them after a win or a move. A win also stores the trophy's
 * id, and getIsNewOpenTrophy opens the announcement as long as that id is set.
 */
#include "management/progress/TrophyManager.h"

#include "app/RootLayers.h"
#include "management/Records.h"
#include "management/progress/TrophyViews.h"
#include "state/LocalManager.h"

namespace game {

void TrophyManager::initTrophy() {
  constexpr int kTrophies = 9;
  for (int id = 1; id <= kTrophies; ++id) trophies_.push_back({.id = id});
}

void TrophyManager::openTrophy(int id) {
  TROPHY_TYPE* trophy = findRecord(trophies_, id);
  // A trophy that is won again must not be announced again.
  if (!trophy || trophy->open) return;
  trophy->open = true;
  setNewOpenTrophy(id);
  saves().writeLocal_Trophy();
}

bool TrophyManager::getIsNewOpenTrophy() {
  if (newOpenTrophy_ < 1) return false;
  UiLayer::getInstance()->addChild(create<TrophyOpenView>());
  return true;
}

void TrophyManager::changeTrophyPosition(int id, int x, int y) {
  TROPHY_TYPE* trophy = findRecord(trophies_, id);
  if (!trophy) return;
  // Storing 0 for both makes the trophy count as not placed.
  trophy->x = x;
  trophy->y = y;
  saves().writeLocal_Trophy();
}

TROPHY_TYPE TrophyManager::getTrophy(int id) const {
  return recordOrBlank(trophies_, id);
}

}  // namespace game
