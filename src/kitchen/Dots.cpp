/*
 * Lights the dots of a line as a finger or tool passes over them. Opacity is the whole state: show
 * sets dots to waiting, the two light functions raise them to 255, and areAllLit reads the result.
 */
#include "kitchen/Dots.h"

#include "framework/BaseView.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"

namespace game::dots {
namespace {

constexpr int kWaiting = 1;
constexpr float kReach = 50;

bool isLit(const Node* dot) {
  return dot->opacity() > kWaiting;
}

bool lightIfReached(Node& dot, Vec2 point, Feel feel) {
  if (!BaseView::getIsClickNodeRect(&dot, point, kReach)) return false;
  if (feel.scrapeSound) {
    sounds().playTimeEffect(feel.scrapeSound);
  } else {
    sounds().playClickToolDouDou();
  }
  // The dot counts as lit from here, before it has grown, so the last dot completes its line at
  // once.
  dot.setOpacity(255);
  dot.setScale(0);
  dot.run(scaleTo(feel.growSeconds, 1));
  return true;
}

}  // namespace

void show(Node& line, bool keepLit) {
  line.setVisible(true);
  effects().addJianYin(line);
  for (Node* dot : line.children()) {
    if (!keepLit || !isLit(dot)) dot->setOpacity(kWaiting);
  }
}

bool lightNext(Node& line, Vec2 point, Feel feel) {
  const std::vector<Node*> all = line.children();
  // Just the first waiting dot is tested, so the order of the children is the order of the stroke.
  const auto next = std::ranges::find_if_not(all, isLit);
  return next != all.end() && lightIfReached(**next, point, feel);
}

bool lightAny(Node& line, Vec2 point, Feel feel) {
  return std::ranges::any_of(line.children(),
                             [point, feel](Node* dot) { return !isLit(dot) && lightIfReached(*dot, point, feel); });
}

bool areAllLit(const Node& line) {
  // True for a line without dots as well.
  return std::ranges::all_of(line.children(), isLit);
}

}  // namespace game::dots
