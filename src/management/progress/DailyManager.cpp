/*
 * Compares the local day of the month with that of the last sign-in and, if they differ, marks the
 * first unmarked day of the series. A full series starts over.
 */
#include "management/progress/DailyManager.h"

#include <ctime>

#include "state/LocalManager.h"

namespace game {
namespace {

constexpr int kDays = 7;

int dayOfMonth() {
  const std::time_t now = wallClock();
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mday;
}

}  // namespace

void DailyManager::initDaily() {
  days_.clear();
  for (int day = 1; day <= kDays; ++day) days_.push_back({.day = day});
}

bool DailyManager::openDailyView() {
  const int today = dayOfMonth();
  if (dailyTime_ == today) return false;
  if (std::ranges::all_of(days_, &DAILY_TYPE::open)) initDaily();
  // At least one day is unmarked here, as a full or empty list was just rebuilt. With days 1 to 3
  // marked, day 4 is next.
  const int day = dailyTime_ == 0 ? 1 : std::ranges::find(days_, false, &DAILY_TYPE::open)->day;
  dailyTime_ = today;  // First, so that it is saved with the day and a restart cannot sign in again.
  openDaily(day);
  return true;
}

void DailyManager::openDaily(int day) {
  const auto record = std::ranges::find(days_, day, &DAILY_TYPE::day);
  if (record == days_.end() || record->open) return;
  record->open = true;
  saves().writeLocal_Daily();
}

}  // namespace game
