/*
 * Fills a popup with one row per achievement and shares the touches between buttons and list. A
 * touch that no button takes makes the view its own click node, and that mark sends the later
 * moves and the end to the list. The marks of newly completed achievements are read while the rows
 * are built and cleared on exit.
 */
#include "management/progress/ChengJiuView.h"

#include "management/progress/ChengJiuIconView.h"
#include "management/progress/ChengJiuManager.h"
#include "services/LanguageManager.h"
#include "services/XinShouManager.h"

namespace game {
namespace {

constexpr int kOpenedStep = 37;
constexpr int kCloseStep = 38;

bool mayClose() {
  return !tutorial().isRunning() || tutorial().pass(kCloseStep);
}

}  // namespace

void ChengJiuView::onRun() {
  loadPopup("vx_csb/ui_chengjiu.csb");
  useEnglishArt(ui<Sprite>("bg"), "ying/chengjiu/dikuang.png");
  addList();
  addButton("close", [this] { close(); }, {.pop = 0.8f, .onPress = mayClose});
  after(1.5f, [this] { addXinShou(); });
}

void ChengJiuView::addList() {
  ChengJiuManager& achievements = *ChengJiuManager::getInstance();
  std::vector<ListIconView*> rows;
  for (const CHENGJIU_TYPE& achievement : achievements.getChengJiuList()) {
    auto* row = create<ChengJiuIconView>();
    row->setIconNum(achievement.id);
    row->setListView(this);
    row->addIcon();
    // Inserting at the front reverses the new ones: with 2 and 5 new, the list reads 5, 2, 1, 3,
    // 4, 6, 7, 8.
    rows.insert(achievements.isNew(achievement.id) ? rows.begin() : rows.end(), row);
  }
  addIconView(rows, LIST_VERTICAL);
  playEndSlideStart();
}

void ChengJiuView::addXinShou() {
  if (tutorial().advance(kOpenedStep, kCloseStep)) tutorial().addStep(ui("close"));
}

bool ChengJiuView::onTouchBegan(const Touch& touch) {
  // Buttons are tried first, and while the tutorial runs the list cannot be scrolled.
  if (!pressButton(touch.location) && !tutorial().isRunning() && ListView::onTouchBegan(touch)) setClickNode(this);
  return true;
}

void ChengJiuView::onTouchMoved(const Touch& touch) {
  if (isScrolling()) ListView::onTouchMoved(touch);
}

void ChengJiuView::onTouchEnded(const Touch& touch) {
  if (isScrolling()) {
    ListView::onTouchEnded(touch);
  } else {
    releaseButton();
  }
}

void ChengJiuView::onExit() {
  ChengJiuManager::getInstance()->clearChengJiuNew();
  ListView::onExit();
}

}  // namespace game
