/*
 * Binds each cell to an open task through the cell's tag and redraws the cells from copies of the
 * manager's records. A tap on a cell claims the reward if the task is finished, and the cells are
 * then refreshed. When the last reward is claimed, new tasks are drawn at once but shown only
 * after the old cells have shrunk away. While the tutorial runs, claiming is blocked and closing
 * needs the right step.
 */
#include "management/progress/RenWuView.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "management/economy/JinBiManager.h"
#include "management/hud/ZhuUiView.h"
#include "management/progress/RenWuManager.h"
#include "services/EffectManager.h"
#include "services/LanguageManager.h"
#include "services/XinShouManager.h"

namespace game {
namespace {

constexpr int kOpenedStep = 34;
constexpr int kCloseStep = 35;

/// Empty if the save holds fewer open tasks than there are cells.
std::optional<RENWU_TYPE> taskOf(const Node& cell) {
  const std::vector<RENWU_TYPE> tasks = RenWuManager::getInstance()->getCurrentRenWuList();
  // Tags count from 1: with three open tasks, tag 3 reads index 2 and tag 4 would get nothing.
  if (cell.tag() > std::ssize(tasks)) return std::nullopt;
  return tasks[cell.tag() - 1];
}

void showTask(Node& cell, const RENWU_TYPE& task) {
  cell.at<Label>("info").setText(translate(task.textKey) + " " + std::to_string(task.progress) + "/" +
                                 std::to_string(task.target));
  cell.at<LoadingBar>("jindu/bar").setFraction(task.progress, task.target);
  Sprite& reward = cell.at<Sprite>("jinbi");
  reward.at<Label>("num").setNumber(task.reward);
  reward.setImage(task.isFinished() ? "VX/UI/renwu/jiangli_lingqu.png" : "VX/UI/renwu/jiangli.png");
  // Cells are refilled repeatedly, so the old check mark goes first: a new task must not inherit
  // it, nor a claimed one get a second.
  reward.removeChild("duigou");
  if (task.claimed) effects().addDuiGou(reward);
}

}  // namespace

void RenWuView::onRun() {
  loadPopup("vx_csb/ui_renwu.csb");
  useEnglishArt(ui<Sprite>("bg"), "ying/dikuang.png");
  addShuXing();
  after(1.5f, [this] { addXinShou(); });

  const auto mayClose = [] { return !tutorial().isRunning() || tutorial().getXinShouIndex() == kCloseStep; };
  const auto mayClaim = [] { return !tutorial().isRunning(); };
  addButton("close", [this] { onClose(); }, {.pop = 0.9f, .onPress = mayClose});
  for (Node* cell : ui("icon").children()) {
    addButton(*cell, [this, cell] { claim(*cell); }, {.sound = false, .pop = 0, .onPress = mayClaim});
  }
}

void RenWuView::addShuXing() {
  for (Node* cell : ui("icon").children()) {
    const std::optional<RENWU_TYPE> task = taskOf(*cell);
    cell->setVisible(task.has_value());
    if (task) showTask(*cell, *task);
  }
}

void RenWuView::claim(const Node& cell) {
  const std::optional<RENWU_TYPE> task = taskOf(cell);
  if (!task || !task->isClaimable()) return;
  // The task is a copy, so the claim has to be recorded in the manager by id.
  RenWuManager::getInstance()->changeRenWuLingQu(task->id, true);
  JinBiManager::getInstance()->addJinBi(task->reward, &cell);
  addZhuangTai();
}

void RenWuView::addZhuangTai() {
  // Runs before the draw, so the last claimed task still shows its mark while its cell shrinks.
  addShuXing();
  RenWuManager& tasks = *RenWuManager::getInstance();
  if (!tasks.isAllClaimed()) return;
  tasks.addRenWu();
  float start = 0.1f;
  for (Node* cell : ui("icon").children()) {
    // The cells start at 0.1, 0.6 and 1.1 seconds. The last is gone at 1.6 and the first returns
    // from 2.2, so the refill at 1.9 is not seen.
    cell->run(sequence({delay(start), together({fadeTo(0.5f, 0), scaleTo(0.5f, 0)}),  //
                        delay(1.6f), together({fadeTo(0.5f, 255), scaleTo(0.5f, 1)})}));
    start += 0.5f;
  }
  after(1.9f, [this] { addShuXing(); });  // While all three cells are away.
}

void RenWuView::addXinShou() {
  if (tutorial().advance(kOpenedStep, kCloseStep)) tutorial().addStep(ui("close"));
}

void RenWuView::onClose() {
  // Outside the closing step the popup just closes; in it, the HUD is also asked to go on with the
  // tutorial.
  if (!tutorial().pass(kCloseStep)) return close();
  close([] { hud().addXinShou(); });
}

}  // namespace game
