// The seven-day sign-in. A missed day does not break the series.
#pragma once

#include "framework/Game.h"

namespace game {

struct DAILY_TYPE {
  int day = 0;
  bool open = false;  ///< Signed in.
};

class DailyManager : public Singleton<DailyManager> {
 public:
  DailyManager() { initDaily(); }

  /// Signs in the next day of the series, and answers false if that was done today already. It opens no view.
  bool openDailyView();
  /// Marks the day and saves, unless it is marked already.
  void openDaily(int day);
  /// Starts the series afresh.
  void initDaily();
  std::vector<DAILY_TYPE>& getDailyList() { return days_; }

  /// The day of the month of the last sign-in; 0 for never.
  int getDailyTime() const { return dailyTime_; }
  void setDailyTime(int dayOfMonth) { dailyTime_ = dayOfMonth; }

 private:
  int dailyTime_ = 0;
  std::vector<DAILY_TYPE> days_;
};

}  // namespace game
