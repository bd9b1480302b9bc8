// Owns the running scene and drives its frames.
#pragma once

#include "engine/Image.h"
#include "engine/scene/Node.h"

namespace engine {

class ActionRunner;
class Input;

class Director {
 public:
  Director();
  ~Director();

  /// The window as the game sees it: one size for the whole run, however the real one is resized.
  Size windowSize() const { return windowSize_; }
  /// The part of the window that no display cut-out covers.
  Rect safeArea() const { return safeArea_; }
  void setWindow(Size size, float sideInset = 0);
  /// Where the game's picture lies on a screen of that size, between bars. In pixels, Y down.
  Rect viewport(Size screen) const;

  void runScene(Node* scene);
  /// Null before `runScene`.
  Node* scene() const { return scene_; }

  double frameInterval() const { return frameInterval_; }
  void setFrameInterval(double seconds) { frameInterval_ = seconds; }
  void setAnimating(bool animating) { animating_ = animating; }
  /// Asks the platform to end the program after this frame.
  void setQuitting(bool quitting) { quitting_ = quitting; }
  bool isQuitting() const { return quitting_; }

  /// One frame without drawing: input, replies, actions, then one commit of whatever was saved.
  void update();
  void draw();
  /// Draws a node alone into a picture; its bottom left corner is the origin of the node's parent space.
  Image capture(Node& node, Size size);

  Input& input() { return *input_; }
  ActionRunner& actions() { return *actions_; }
  void keepForFrame(std::shared_ptr<Node> node) { keptForFrame_.push_back(std::move(node)); }

 private:
  void drawInto(Node& node, const Rect& pixels, float density);

  std::unique_ptr<Input> input_;
  std::unique_ptr<ActionRunner> actions_;
  std::unique_ptr<Canvas> canvas_;
  std::vector<std::shared_ptr<Node>> keptForFrame_;
  Ref<Node> scene_;
  Size windowSize_;
  Rect safeArea_;
  double frameInterval_ = 1.0 / 60;
  bool animating_ = true;
  bool quitting_ = false;
};

Director& director();

}  // namespace engine
