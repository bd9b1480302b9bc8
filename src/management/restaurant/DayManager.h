// Counts the restaurant's days.
#pragma once

#include "framework/Game.h"

namespace game {

class DayManager : public Singleton<DayManager> {
 public:
  /// The days completed.
  int getDay() const { return day_; }
  void setDay(int day) { day_ = day; }
  /// The day has been counted and the next has not begun: the banner is up.
  bool getIsDay() const { return isDay_; }
  void setIsDay(bool isDay) { isDay_ = isDay; }

  /// Counts the day and saves it.
  void endDay();
  /// Ten new customers and a new menu.
  void beginDay();

 private:
  int day_ = 0;
  bool isDay_ = false;
};

}  // namespace game
