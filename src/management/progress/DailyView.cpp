/*
 * Shows the state of each day in the series and animates the flag of the last one signed in. It
 * only reads the marks that DailyManager keeps.
 */
#include "management/progress/DailyView.h"

#include "management/progress/DailyManager.h"

namespace game {

void DailyView::onRun() {
  loadPopup("daily/daily.csb");
  initFlag();
  addButton(
      "daily/close", [this] { removeFromParent(); }, kQuietButton);
}

void DailyView::initFlag() {
  const std::vector<DAILY_TYPE>& days = DailyManager::getInstance()->getDailyList();
  // Stays 0 if no day is signed in; as the days count from 1, no cell is then shown as today.
  int latest = 0;
  for (const DAILY_TYPE& day : days) {
    if (day.open) latest = day.day;
  }
  for (const DAILY_TYPE& day : days) {
    const std::string tag = "#" + std::to_string(day.day);
    const Node& cell = ui("daily/daily" + tag);
    cell.at("day").setVisible(day.day != latest);
    cell.at("today").setVisible(day.day == latest);
    Node& flag = ui("daily/flag" + tag);
    flag.setVisible(day.open);
    if (day.day != latest) continue;
    // The other flags are simply there; this one starts invisible and grows in after half a
    // second.
    flag.setScale(0);
    flag.setOpacity(0);
    flag.run(sequence({delay(0.5f), together({scaleTo(0.3f, 1), fadeTo(0.3f, 255)})}));
  }
}

}  // namespace game
