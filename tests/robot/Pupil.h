// The robot as a new player. Outside the kitchen it knows nothing, and touches only where a ring or a hand points.
#pragma once

#include "robot/Player.h"

namespace robot {

/// The tutorial's ring, whose position is its middle, or null.
Node* tutorialRing();
/// Waits for the next ring, looks at it and does what it asks. Throws `Stuck` if none comes.
void followRing();
/// Plays from wherever the game stands until the condition holds; it is tested between gestures. Throws `Stuck`.
void learnUntil(const std::function<bool()>& condition);
/// Taps a button of the topmost view of that class once it stands still, and tells whether there is such a view.
bool tapButton(const char* className, const char* path);
/// Until the main tutorial's end is saved.
void playTutorial();

}  // namespace robot
