// The ten tasks, three of which are open at any time.
#pragma once

#include "framework/Game.h"

namespace game {

/// What a task counts. Each kind has a small and a large task.
enum RENWU_KIND : std::uint8_t { RENWU_COOK, RENWU_SERVE, RENWU_PLANT, RENWU_BUY_ANIMAL, RENWU_SPEND };

struct RENWU_TYPE {
  int id = 0;
  std::string textKey;
  int progress = 0;
  int target = 0;
  int reward = 0;
  bool claimed = false;
  bool active = false;

  bool isFinished() const { return progress >= target; }
  bool isClaimable() const { return isFinished() && !claimed; }
};

class RenWuManager : public Singleton<RenWuManager> {
 public:
  /// Tasks that a draw opens, and cells that the popup has.
  static constexpr int kOpenAtOnce = 3;

  RenWuManager() { initRenWu(); }

  /// Draws three new tasks, unless an open one is still unclaimed.
  void addRenWu();
  bool isAllClaimed() const;
  /// Counts towards both tasks of a kind, and saves.
  void countTowards(RENWU_KIND kind, int amount = 1);
  /// Counts towards one task if it is open, up to its target. The caller saves.
  void changeRenWu(int id, int amount);
  void changeRenWuLingQu(int id, bool claimed);

  /// The open tasks, by id.
  std::vector<RENWU_TYPE> getCurrentRenWuList() const;
  std::vector<RENWU_TYPE>& getRenWuList() { return tasks_; }

 private:
  void initRenWu();
  RENWU_TYPE* openTask(int id);

  std::vector<RENWU_TYPE> tasks_;
};

}  // namespace game
