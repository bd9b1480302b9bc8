/*
 * Keeps one record for each row of the task table and marks those that are drawn as active.
 * Progress comes in by kind, is matched to ids through the table and reaches only active records.
 * Once no active task is unclaimed, a draw rebuilds the records, which drops earlier progress and
 * claims.
 */
#include "management/progress/RenWuManager.h"

#include "management/Records.h"
#include "management/economy/Amounts.h"
#include "state/LocalManager.h"

namespace game {
namespace {

struct TaskRow {
  int id;
  RENWU_KIND kind;
  int target;
  int reward;
};
constexpr TaskRow kTasks[] = {
    {1, RENWU_COOK, 3, 200},       {2, RENWU_COOK, 5, 400},        //
    {3, RENWU_SERVE, 10, 200},     {4, RENWU_SERVE, 20, 400},      //
    {5, RENWU_PLANT, 3, 300},      {6, RENWU_PLANT, 6, 500},       //
    {7, RENWU_BUY_ANIMAL, 3, 300}, {8, RENWU_BUY_ANIMAL, 6, 500},  //
    {9, RENWU_SPEND, 1000, 800},   {10, RENWU_SPEND, 2000, 1000},
};

/// A draw takes one task from each of these stretches of the table.
struct Slice {
  int first;
  int count;
};
// The second stretch covers indexes 3 to 5, which are tasks 4 to 6. The stretches do not overlap,
// so the three drawn tasks differ.
constexpr Slice kSlices[] = {{0, 3}, {3, 3}, {6, 4}};
static_assert(std::size(kSlices) == RenWuManager::kOpenAtOnce);

}  // namespace

void RenWuManager::initRenWu() {
  tasks_.clear();
  for (const TaskRow& row : kTasks) {
    tasks_.push_back(
        {.id = row.id, .textKey = "renwu" + std::to_string(row.id), .target = row.target, .reward = row.reward});
  }
}

void RenWuManager::addRenWu() {
  if (!isAllClaimed()) return;
  initRenWu();
  // The slices index the table, and tasks_ has the same order because initRenWu has just rebuilt
  // it.
  for (const Slice slice : kSlices) tasks_[slice.first + randomBelow(slice.count)].active = true;
  saves().writeLocal_RenWu();
}

bool RenWuManager::isAllClaimed() const {
  // Also true when no task is active, which lets the first draw through.
  return std::ranges::none_of(tasks_, [](const RENWU_TYPE& task) { return task.active && !task.claimed; });
}

void RenWuManager::countTowards(RENWU_KIND kind, int amount) {
  for (const TaskRow& row : kTasks) {
    if (row.kind == kind) changeRenWu(row.id, amount);
  }
  saves().writeLocal_RenWu();
}

void RenWuManager::changeRenWu(int id, int amount) {
  // Task 9 at 950 of 1000 stops at 1000 when 200 are added.
  if (RENWU_TYPE* task = openTask(id)) task->progress = std::min(saturatingSum(task->progress, amount), task->target);
}

void RenWuManager::changeRenWuLingQu(int id, bool claimed) {
  RENWU_TYPE* task = openTask(id);
  if (!task || task->claimed == claimed) return;
  task->claimed = claimed;
  saves().writeLocal_RenWu();
}

std::vector<RENWU_TYPE> RenWuManager::getCurrentRenWuList() const {
  std::vector<RENWU_TYPE> open;
  std::ranges::copy_if(tasks_, std::back_inserter(open), &RENWU_TYPE::active);
  return open;
}

// Null for an unknown id or a task that was not drawn, so neither gains progress or can be
// claimed.
RENWU_TYPE* RenWuManager::openTask(int id) {
  RENWU_TYPE* task = findRecord(tasks_, id);
  return task && task->active ? task : nullptr;
}

}  // namespace game
