// The robot in the kitchen. Each stage has a table from step to gesture; the robot reads only what is on screen.
#pragma once

#include <map>

#include "kitchen/Steps.h"
#include "robot/Player.h"

namespace robot {

using game::Nodes;

/// Tries to do one step on a view's layout. It is tried again while the step stays, so it must cope with work that is
/// half done and with things that have yet to arrive. It ends with its finger up.
using Gesture = std::function<void(Node& layout)>;

/// Makes a stage or mini-game, by class name, known to the robot. In a step that has no gesture it waits.
struct StageTable {
  StageTable(const std::string& className, std::map<int, Gesture> gestures);
};

/// Taps it.
Gesture tapOn(const Nodes& item);
/// Drags the first of the items that is there until its working point is on the target.
Gesture bring(const Nodes& item, const Nodes& target, Vec2 tip = game::kItemTip);
/// Takes the tool along every line that shows, dot by dot.
Gesture cut(const Nodes& lines, const Nodes& tool = "dao", Vec2 tip = game::kKnifeTip);
/// The same with the finger.
Gesture trace(const Nodes& line);
/// Passes the finger over every piece that is still on.
Gesture rub(const Nodes& pieces);
/// Puts the finger on it and makes exactly that many small moves.
Gesture scrub(const Nodes& item, int moves);
/// Circles the tool's working point in the area for that many moves.
Gesture stir(const Nodes& tool, const Nodes& area, Vec2 tip = game::kSpatulaTip, int moves = 110);
/// Takes the tool to one place and then the other, waiting out the clips.
Gesture scoop(const Nodes& tool, const Nodes& from, const Nodes& to, Vec2 tip = game::kSkimmerTip);
/// One look at the thermometer, and at most one tap on the heat panel, to keep it in the band.
Gesture holdHeat(float low = 0.29f, float high = 0.67f);

// For gestures of one's own.
/// Puts the finger down on the first of the items that can be taken, and tells whether a drag began.
bool take(Node& layout, const Nodes& item);
/// Moves the finger until the dragged copy's working point is on the spot.
void steer(Spot spot, Vec2 tip);
/// Reports each step to `onMoment` once as it begins, and once more for each `what` that happens in it.
void note(const std::string& what);

/// The cooking view that has the player's attention, and its step.
struct Moment {
  game::StepView* view = nullptr;
  std::string className;
  int step = 0;
};
Moment currentMoment();
/// Does the next thing there is to do in the kitchen, or waits a little. It closes popups and skips failures by video.
void cookALittle();
/// Cooks from wherever the dish stands until the condition holds; it is tested between gestures. Throws `Stuck`.
void cookUntil(const std::function<bool()>& condition);
void cookUntilStep(int step);
/// To the result popup.
void cookDish();

/// While set, it is called with a label at each new step and in the middle of its gesture or clip.
extern std::function<void(const std::string& label)> onMoment;

}  // namespace robot
