// Things that happen to a node over time: node.run(sequence({delay(0.3f), moveTo(0.5f, home), call(arrive)})).
// Times are seconds. An action takes its starting value when its time begins and ends exactly on its target.
#pragma once

#include "engine/Ease.h"
#include "engine/scene/Node.h"

namespace engine {

Action moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
Action moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
Action scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Action scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
/// Takes the short way round; half a turn goes the way of its sign, so 0, 180, 360 is one full turn.
Action rotateTo(float seconds, float degrees, Ease ease = Ease::Linear);
Action fadeTo(float seconds, int opacity);
Action jumpTo(float seconds, Vec2 position, float height, int hops = 1);
/// A cardinal spline of tension 0 through the points.
Action splineThrough(float seconds, std::vector<Vec2> points);
/// Shows each picture in turn on a sprite.
Action animateFrames(std::vector<std::string> files, float secondsEach);
/// Calls `apply` every frame with the progress from 0 to 1.
Action tween(float seconds, std::function<void(float)> apply);
/// Calls `update` every frame with the frame's seconds, until it answers false.
Action everyFrame(std::function<bool(float)> update);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

/// Carries left-over time into the next step, so that 100 waits of 0.07 s take 7 s.
Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> actions);
Action repeat(int times, Action action);
Action forever(Action action);
Action forever(std::initializer_list<Action> steps);
/// Clockwise without end.
Action spin(float secondsPerTurn);

}  // namespace engine
