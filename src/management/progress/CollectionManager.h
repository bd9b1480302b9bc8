// Which of the album's twelve picture cards the player owns.
#pragma once

#include "framework/Game.h"

namespace game {

struct COLLECTION_TYPE {
  int id = 0;
  int value = 0;      ///< Rises with the id; no rule depends on it.
  bool open = false;  ///< Owned.
};

class CollectionManager : public Singleton<CollectionManager> {
 public:
  CollectionManager() { initCollect(); }

  /// One that is not owned for an unknown id.
  COLLECTION_TYPE getCollect(int id) const;
  std::vector<COLLECTION_TYPE>& getCollectList() { return cards_; }
  /// Nothing in the game wins a card, so there is nothing to do.
  void openCollect() {}

 private:
  void initCollect();

  std::vector<COLLECTION_TYPE> cards_;
};

}  // namespace game
