// The ten customers of the current day: who has come, where they sit and what they ordered. Not saved.
#pragma once

#include "framework/Game.h"

namespace game {

struct GUKE_PRO {
  int id;
  int look = 0;  ///< 1 to 6; 0 while the customer has not come.
  int table = 0;
  int chair = 0;  ///< 1 on the table's left, 2 on its right.
  int dish = 0;
  bool served = false;
  bool left = false;
};

class GuKeManager : public Singleton<GuKeManager> {
 public:
  GuKeManager() { initGuKe(); }

  void setGuKe(int id, int look, int table, int chair, int dish);
  /// The customer has the dish, which counts towards the level and the tasks.
  void setGuKeEnd(int id);
  /// Frees all ten slots.
  void clearGuKe();

  /// An unknown id gives the last slot.
  GUKE_PRO getGuKe(int id) const;
  const std::vector<GUKE_PRO>& records() const { return guKeList_; }
  /// The first free slot, or 0.
  int getGuKeId() const;
  /// Whether all have come, and whether all are done.
  bool getGuKeAllJinLai() const { return getGuKeId() == 0; }
  bool getGuKeAllLiKai() const { return std::ranges::all_of(guKeList_, &GUKE_PRO::left); }

 private:
  void initGuKe();

  std::vector<GUKE_PRO> guKeList_;
};

inline GuKeManager& customers() {
  return *GuKeManager::getInstance();
}

}  // namespace game
