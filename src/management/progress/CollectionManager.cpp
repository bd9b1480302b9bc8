/*
 * Fills the album with cards numbered from 1, none of them owned at first.
 */
#include "management/progress/CollectionManager.h"

#include "management/Records.h"

namespace game {

void CollectionManager::initCollect() {
  constexpr int kCards = 12;
  // Card 1 gets the value 5, card 2 gets 105 and card 12 gets 1105.
  for (int id = 1; id <= kCards; ++id) cards_.push_back({.id = id, .value = 5 + 100 * (id - 1)});
}

COLLECTION_TYPE CollectionManager::getCollect(int id) const {
  return recordOrBlank(cards_, id);
}

}  // namespace game
