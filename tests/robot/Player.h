// A pair of eyes and some fingers: looks at the scene and touches it, frame by frame, and can do nothing else.
#pragma once

#include <stdexcept>

#include "framework/Game.h"

namespace robot {

using namespace engine;

/// The game did not let the player do what it set out to do.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A point of the window; a node stands for its middle.
struct Spot : Vec2 {
  Spot(Vec2 point) : Vec2(point) {}
  Spot(float px, float py) : Vec2{px, py} {}
  Spot(const Node& node) : Vec2(node.windowBox().centre()) {}
};

// Time.
void frame();
/// While set, it runs each frame in place of the director's bare update.
extern std::function<void()> playFrame;
int framesPlayed();
void wait(double seconds);
/// Runs frames until the condition holds, and tells whether it did in time.
bool waitUntil(const std::function<bool()>& condition, double seconds = 10);

// Touches. Each of the first three is one event and one frame.
void down(Spot at, int finger = 0);
void move(Spot to, int finger = 0);
void up(int finger = 0);
void up(Spot at, int finger);
/// Moves a finger that is down along a straight line, at most `stride` a frame.
void glide(Spot to, int finger = 0, float stride = 30);
void tap(Spot at);
void drag(Spot from, Spot to);
void pressBack();
/// Closes the host's card in front, unless it is a video, which ends by itself. False when there is none.
bool attendHost();
/// Closes the exit dialog and the app walls, if any are open, by their own buttons.
void closePromotions();
Vec2 fingerPosition(int finger = 0);

// Looking.
/// Every node of the scene, in drawing order.
std::vector<Node*> allNodes();
/// The same without the nodes of layouts, which leaves the views.
std::vector<Node*> nodesMadeInCode();
/// The bare name of the node's class.
const std::string& className(const Node& node);
/// The topmost node of that class in the scene, or null.
Node* findByClass(std::string_view name);
/// The same by type; a hidden view only when none is shown.
template <class View>
View* findView() {
  View* topmost = nullptr;
  for (Node* node : nodesMadeInCode()) {
    auto* view = dynamic_cast<View*>(node);
    if (view && (!topmost || view->isShown() || !topmost->isShown())) topmost = view;
  }
  return topmost;
}
/// The same for a view that has to be there.
template <class View>
View& view() {
  View* found = findView<View>();
  if (!found) throw Stuck(std::string("the scene has no ") + typeid(View).name());
  return *found;
}
/// The first node of that name below `root` that is shown, or null.
Node* findShown(const Node& root, std::string_view name);
/// The copy that is being dragged or is flying back, or null.
Node* draggedCopy();
bool isLoading();
/// Taps "close" or "ok" on the popup in front, or sits through the video there. False when there is no popup.
bool dismissPopup();

}  // namespace robot
