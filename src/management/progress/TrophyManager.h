// The nine trophies: which are won, where the player put them, and which one is still to be announced.
#pragma once

#include "framework/Game.h"

namespace game {

struct TROPHY_TYPE {
  int id = 0;
  /// Where it stands in the trophy room's layout.
  int x = 0;
  int y = 0;
  bool open = false;

  bool isPlaced() const { return x != 0 || y != 0; }
};

class TrophyManager : public Singleton<TrophyManager> {
 public:
  TrophyManager() { initTrophy(); }

  /// Unlocks and saves. A trophy that is won already is left alone.
  void openTrophy(int id);
  /// Opens the announcement if a trophy waits for one, and tells whether it did.
  bool getIsNewOpenTrophy();
  void changeTrophyPosition(int id, int x, int y);
  /// A locked one for an unknown id.
  TROPHY_TYPE getTrophy(int id) const;
  std::vector<TROPHY_TYPE>& getTrophyList() { return trophies_; }

  /// The trophy that is won but not yet announced, or 0. Not saved.
  int getNewOpenTrophy() const { return newOpenTrophy_; }
  void setNewOpenTrophy(int id) { newOpenTrophy_ = id; }

 private:
  void initTrophy();

  std::vector<TROPHY_TYPE> trophies_;
  int newOpenTrophy_ = 0;
};

}  // namespace game
