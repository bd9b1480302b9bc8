#include "services/XinShouManager.h"

#include "app/RootLayers.h"
#include "services/HeadManager.h"
#include "services/XinShouQuanView.h"
#include "state/LocalManager.h"

namespace game {
namespace {

constexpr const char* kRingName = "xinshou_quan";

/// An index that shows a ring. The four tutorials' indexes do not overlap.
struct Lesson {
  int index;
  const char* text = "";
  int bubble = 0;
  bool arrow = false;  ///< In the bubble: any touch goes on.
  bool hand = false;
  Vec2 nudge;  ///< Of the ring, in the space of the target's parent.
};

// clang-format off
constexpr Lesson kLessons[] = {
    {1, "xinshou1", 4, true}, {2, "xinshou2", 1, false, true}, {3}, {4},          // The first order.
    {6, "xinshou3", 4, true}, {7}, {9, "xinshou4", 1},                            // The oven, and serving.
    {11, "", 0, false, true}, {12, "xinshou10", 4, false, false, {3.26f, -29.9f}}, {14},  // No potatoes left.
    {16}, {18, "", 0, false, false, {-4.6f, -25.4f}}, {19}, {20},                 // Growing some.
    {21}, {22, "xinshou9", 1}, {23}, {24}, {25},                                  // Upgrading the plot.
    {27}, {28}, {29}, {30}, {31}, {32},                                           // The salad.
    {33, "xinshou5", 1}, {35}, {36, "xinshou6", 1}, {38},                         // Tasks and achievements.
    {41, "xinshou8", 4},                                                          // Planting.
    {44}, {45, "xinshou11", 3, true}, {46},                                       // The menu book.
    {49, "xinshou12", 4, true},                                                   // The ranch.
};
// clang-format on

}  // namespace

void XinShouManager::setXinShouIndex(int index) {
  index_ = index;
  if (index == 10 || index == 33 || index == 36 || index == kFinished) saves().writeLocal_XinShou();
}

bool XinShouManager::pass(int step) {
  if (!advance(step, step + 1)) return false;
  removeQuan();
  return true;
}

bool XinShouManager::advance(int from, int to) {
  if (index_ != from) return false;
  setXinShouIndex(to);
  return true;
}

void XinShouManager::addStep(const Node& target) {
  showLesson(target, index_, 1, 38);
}

void XinShouManager::addStepZhongZhi(const Node& target) {
  showLesson(target, planting_, 41, 41);
}

void XinShouManager::addStepCaiDan(const Node& target) {
  showLesson(target, menu_, 44, 46);
}

void XinShouManager::addStepMuChang(const Node& target) {
  showLesson(target, ranch_, 49, 49);
}

void XinShouManager::showLesson(const Node& target, int index, int first, int last) {
  removeQuan();
  const Lesson* lesson = std::ranges::find(kLessons, index, &Lesson::index);
  if (index < first || index > last || lesson == std::end(kLessons)) return;
  if (lesson->hand) hands().addClickHead(target, HEAD_CENTER);
  Node& ring = addQuan(target, lesson->text, lesson->bubble, true, lesson->arrow);
  if (target.parent()) ring.setPosition(target.parent()->toWindow(target.position() + lesson->nudge));
}

Node& XinShouManager::addQuan(const Node& target, const std::string& textKey, int bubble, bool ring, bool arrow) {
  XinShouLayer::getInstance()->removeChild(kRingName);
  auto* view = XinShouLayer::getInstance()->addChild(create<XinShouQuanView>());
  view->setPosition(target.windowPosition());
  view->setName(kRingName);
  view->addQuan(textKey, bubble, ring, arrow);
  return *view;
}

void XinShouManager::removeQuan() {
  hands().removeClickHead();
  XinShouLayer::getInstance()->removeChild(kRingName);
}

}  // namespace game
