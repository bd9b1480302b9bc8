// The eight achievements, each in three tiers, and which of them were completed since the player last looked.
#pragma once

#include <array>

#include "framework/Game.h"

namespace game {

/// The achievements' ids, by what they count.
enum : int {
  CHENGJIU_DISHES_COOKED = 1,
  CHENGJIU_SEEDS_PLANTED,
  CHENGJIU_ANIMALS_BOUGHT,
  CHENGJIU_LEVEL,
  CHENGJIU_PLOTS,
  CHENGJIU_PENS,
  CHENGJIU_DECORATIONS,
  CHENGJIU_GOLD_SPENT,
};

struct CHENGJIU_TYPE {
  /// Each tier counts from 0 once the one before it is complete.
  struct Tier {
    std::string textKey;
    int progress = 0;
    int goal = 0;
  };
  static constexpr int kTiers = 3;

  int id = 0;
  std::array<Tier, kTiers> tiers;

  /// Also the index of the tier that is being worked on.
  int completedTiers() const;
};

class ChengJiuManager : public Singleton<ChengJiuManager> {
 public:
  ChengJiuManager() { initChengJiu(); }

  /// Adds to the first incomplete tier; nothing carries over into the next. The caller saves.
  void changeChengJiu(int id, int amount);
  /// An empty record for an unknown id.
  CHENGJIU_TYPE getChengJiu(int id) const;
  std::vector<CHENGJIU_TYPE>& getChengJiuList() { return achievements_; }

  /// An id for every tier that was completed since the popup last closed. Not saved.
  const std::vector<int>& getChengJiuNew() const { return newlyCompleted_; }
  bool isNew(int id) const { return std::ranges::count(newlyCompleted_, id) > 0; }
  void clearChengJiuNew() { newlyCompleted_.clear(); }

 private:
  void initChengJiu();

  std::vector<CHENGJIU_TYPE> achievements_;
  std::vector<int> newlyCompleted_;
};

}  // namespace game
