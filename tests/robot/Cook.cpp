/*
 * Cooks a dish by looking up a gesture for the current class and step and running it until the
 * step changes. StageTable fills the shared table; cookUntil calls cookALittle over and over,
 * which first clears popups, failures and finished stages out of the way, then waits out clips,
 * then runs the gesture. The gesture makers return closures built on take, steer and the dot
 * followers, and look their nodes up afresh on each run. When onMoment is set, note reports labels
 * along the way and extra waits slow the robot down.
 */
#include "robot/Cook.h"

#include "app/RootLayers.h"
#include "engine/layout/LayoutData.h"
#include "kitchen/Dots.h"

namespace robot {

std::function<void(const std::string&)> onMoment;

namespace {

using game::BaseView;

// 5400 frames, which is 90 seconds at 60 frames a second, spent under one and the same label.
constexpr int kStuckAfterFrames = 60 * 90;

// Built on first use, so a StageTable constructed during static initialisation of another source
// file finds the map ready.
std::map<std::string, std::map<int, Gesture>>& tables() {
  static std::map<std::string, std::map<int, Gesture>> known;
  return known;
}

std::string label(const Moment& moment) {
  return moment.className + "-" + std::to_string(moment.step);
}

// Asks for full opacity too, so an item that is still fading in or out does not count.
bool isThere(const Node* node) {
  return node->isShown() && node->opacity() == 255;
}

bool isCopyOut() {
  return draggedCopy() && draggedCopy()->isVisible();
}

// Throws std::out_of_range when the layout has no such node.
Node& first(const Node& layout, const Nodes& nodes) {
  return *nodes.in(layout).at(0);
}

/// The first waiting dot of the first line that shows.
Node* nextDot(const std::vector<Node*>& lines) {
  for (const Node* line : lines) {
    if (!line->isShown() || line->name() == game::dots::kFinished) continue;
    for (Node* dot : line->children()) {
      if (dot->opacity() == 1) return dot;
    }
  }
  return nullptr;
}

// Ends when no dot waits, when the first line has left the scene, or after 400 moves, so a dot
// that never reacts cannot hang the robot. nextDot is asked before lines[0] is read, which covers
// an empty list.
void followDots(const std::vector<Node*>& lines, const std::function<void(Spot)>& goTo) {
  for (int moves = 0; moves < 400 && nextDot(lines) && lines[0]->isInScene(); ++moves) {
    if (moves == 4) note("-during");
    // A resting finger sends no move, so it trembles a little.
    goTo(nextDot(lines)->windowPosition() + Vec2{static_cast<float>(moves % 2), 0});
  }
}

void waitOutClip(const Node& layout) {
  const Weak<Node> clip = layout.child("clip");
  if (!clip) return;
  // Aims for the middle of the clip: a clip of 1.2 seconds is reported after 0.4, one of 3 seconds
  // after 0.6, the cap.
  wait(std::min(0.6f, clip->origin().layout ? clip->origin().layout->seconds / 3 : 0));
  note("-clip");
  waitUntil([&clip] { return !clip; });
}

/// Deals with whatever stands between the player and the stage, and tells whether there was anything.
bool clearTheWay() {
  // dismissPopup acts as well as answers, so it comes last and runs only when nothing is loading
  // and no copy is out.
  if (isLoading() || draggedCopy() || dismissPopup()) {
    wait(0.1);
    return true;
  }
  if (auto* failure = dynamic_cast<BaseView*>(findByClass("ShiBaiView"))) {
    if (!failure->layout().hasActions()) tap(failure->ui("chongzhi"));
    wait(0.3);
    return true;
  }
  const Node* next = findShown(director().scene()->at(game::kHudName), "xiayibu");
  if (!next) return false;
  if (onMoment) wait(0.7);
  note("");
  tap(*next);
  wait(1.1);
  return true;
}

}  // namespace

void note(const std::string& what) {
  // The label of the last report and what was already told under it. A new label empties the list,
  // so a step that comes round again is reported again.
  static std::string lastStep;
  static std::vector<std::string> noted;
  if (!onMoment) return;
  const std::string now = label(currentMoment());
  if (now != lastStep) noted.clear();
  lastStep = now;
  if (std::ranges::count(noted, what) > 0) return;
  noted.push_back(what);
  onMoment(now + what);
}

StageTable::StageTable(const std::string& className, std::map<int, Gesture> gestures) {
  tables()[className] = std::move(gestures);
}

// On true the finger is still down and the caller must lift it; on false it is up, since a touch
// that starts no drag is released here.
bool take(Node& layout, const Nodes& item) {
  const std::vector<Node*> items = item.in(layout);
  const auto there = std::ranges::find_if(items, isThere);
  if (there == items.end()) return false;
  down(**there);
  if (draggedCopy()) return true;
  up();
  return false;
}

void steer(Spot spot, Vec2 tip) {
  // The copy grows and turns meanwhile, so the aim is taken anew for each stride.
  for (int strides = 0; strides < 100 && draggedCopy(); ++strides) {
    const Node& copy = *draggedCopy();
    Vec2 reach = copy.size().at(tip) * copy.scale();
    // A copy with negative rotation is treated as turned by a quarter, so its reach turns too:
    // {10, 40} becomes {-40, 10}.
    if (copy.rotation() < 0) reach = {-reach.y, reach.x};
    const Vec2 way = spot - reach - fingerPosition();
    constexpr float kStride = 40;
    // A steady way of 100 is covered as 40, 40 and a last 20. Leaving the loop early also happens
    // when the copy vanishes.
    if (way.length() <= kStride) return move(fingerPosition() + way);
    move(fingerPosition() + way * (kStride / way.length()));
  }
}

Gesture tapOn(const Nodes& item) {
  return [item](Node& layout) {
    if (first(layout, item).isShown()) tap(first(layout, item));
  };
}

Gesture bring(const Nodes& item, const Nodes& target, Vec2 tip) {
  return [=](Node& layout) {
    // Holds the layout alive, as the drag may finish the mini-game while the gesture still uses
    // it.
    const Ref<Node> keep = &layout;
    const Spot goal = first(layout, target);
    if (!take(layout, item)) return;
    if (onMoment) wait(0.4);
    note("-during");
    steer(goal, tip);
    up();
    if (onMoment) waitOutClip(layout);  // Now, or its middle passes while the copy flies back.
  };
}

Gesture cut(const Nodes& lines, const Nodes& tool, Vec2 tip) {
  return [=](Node& layout) {
    const Ref<Node> keep = &layout;
    if (!take(layout, tool)) return;
    followDots(lines.in(layout), [tip](Spot dot) { steer(dot, tip); });
    up();
  };
}

Gesture trace(const Nodes& line) {
  return [line](Node& layout) {
    const std::vector<Node*> lines = line.in(layout);
    // Starts 3 off the dot, so that the glide to it has some way to go.
    down(nextDot(lines) ? nextDot(lines)->windowPosition() + Vec2{0, 3} : director().windowSize().centre());
    followDots(lines, [](Spot dot) { glide(dot); });
    up();
  };
}

Gesture rub(const Nodes& pieces) {
  return [pieces](Node& layout) {
    down(director().windowSize().centre() + Vec2{1, 1});
    for (const Node* piece : pieces.in(layout)) {
      if (isThere(piece)) glide(*piece);
      note("-during");
    }
    up();
  };
}

Gesture scrub(const Nodes& item, int moves) {
  return [=](Node& layout) {
    const Spot middle = first(layout, item);
    down(middle);
    for (int i = 1; i <= moves; ++i) {
      // Offsets run 10, 0, 10, 0, beginning away from the touch point, so no two positions in a
      // row are equal and each one counts as a move.
      move(middle + Vec2{0, static_cast<float>(i % 2) * 10});
      if (i == moves / 2) note("-during");
    }
    up();
  };
}

Gesture stir(const Nodes& tool, const Nodes& area, Vec2 tip, int moves) {
  return [=](Node& layout) {
    const Spot middle = first(layout, area);
    if (!take(layout, tool)) return;
    for (int i = 0; i < moves; ++i) {
      if (i == moves * 2 / 3) note("-during");
      // A circle of radius 20, half a radian per round of the loop: 110 rounds make nearly nine
      // turns, and the report comes at round 73.
      steer(middle + Vec2{std::cos(static_cast<float>(i) / 2), std::sin(static_cast<float>(i) / 2)} * 20, tip);
    }
    up();
  };
}

Gesture scoop(const Nodes& tool, const Nodes& from, const Nodes& to, Vec2 tip) {
  return [=](Node& layout) {
    if (!take(layout, tool)) return;
    for (const Nodes& place : {from, to}) {
      steer(first(layout, place), tip);
      waitOutClip(layout);
      // The copy may be hidden during the clip; the next place is tried once it shows again or the
      // wait runs out.
      waitUntil(isCopyOut, 1);
      note("-during");
    }
    up();
  };
}

Gesture holdHeat(float low, float high) {
  return [=](Node& layout) {
    const float heat = layout.at("wenduji/tiao").scale().y;
    const auto level = std::ranges::count_if(layout.at("mianban/du").children(), &Node::isVisible);
    // Any heat makes it rise and none makes it fall, so it goes back and forth within the band.
    const bool cooling = heat > high - 0.06f || (level == 0 && heat > low + 0.08f);
    // With the default band it cools above 0.61 and, once the level is 0, goes on cooling down to
    // 0.37. Below 0.29 it wants level 3, otherwise 1. As each call taps at most once, reaching
    // level 3 from 0 takes three calls.
    const int wanted = cooling ? 0 : heat < low ? 3 : 1;
    if (level != wanted) tap(layout.at(level < wanted ? "mianban/shang" : "mianban/xia"));
    if (layout.at("jindu/tiao").scale().x > 0.7f) note("-during");
  };
}

Moment currentMoment() {
  auto* view = findView<game::StepView>();
  return view ? Moment{view, className(*view), static_cast<int>(view->getStep())} : Moment{};
}

void cookALittle() {
  if (clearTheWay()) return;
  const auto [found, name, step] = currentMoment();
  const Ref<game::StepView> view = found;  // A gesture may outlast its mini-game.
  if (view && view->getUINode() && !view->isClosing()) {
    if (onMoment && !view->layout().child("clip")) wait(0.35);
    if (view->layout().child("clip")) waitOutClip(view->layout());
    // The waits above let the game run on, so the step read earlier may be over, and its gesture
    // would act on the wrong one.
    if (currentMoment().view != view || currentMoment().step != step) return;
    if (tables()[name].contains(step) || view->getStep() != game::STEP_START) note("");
    // Holds back while actions run on the layout. A class without a table gets an empty one from
    // the lookup and simply waits.
    if (tables()[name].contains(step) && !view->layout().hasActions()) tables()[name][step](view->layout());
  }
  wait(0.05);
}

void cookUntil(const std::function<bool()>& condition) {
  std::string last;
  // The condition is tested before the first gesture, so nothing is touched when it already holds.
  // A change of label restarts the count.
  for (int since = framesPlayed(); !condition(); cookALittle()) {
    const std::string now = label(currentMoment());
    if (now != last) since = framesPlayed();
    last = now;
    if (framesPlayed() - since > kStuckAfterFrames) throw Stuck("stuck at " + now);
  }
}

void cookUntilStep(int step) {
  // Also waits for the dragged copy to go, so the caller starts with nothing in flight.
  cookUntil([step] { return currentMoment().step == step && !draggedCopy(); });
}

void cookDish() {
  cookUntil([] { return findByClass("ZhiZuoJiaBeiView") != nullptr; });
  wait(0.6);
  if (onMoment) onMoment("result");
}

}  // namespace robot
