// Advances all running actions, in the order in which they were started.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

struct RunningAction {
  Node* node;  ///< Valid while `over` is false.
  Action body;
  int tag = 0;
  bool started = false;
  bool over = false;  ///< Finished or stopped.
};

/// What an action does. Only the engine derives from it; the game composes the functions of Actions.h.
class ActionBody {
 public:
  virtual ~ActionBody() = default;
  /// Called at once when the action is handed to its node.
  virtual void prepare(Node& /*node*/) {}
  /// Called when the action's time begins; again for each turn of a repeat.
  virtual void start(Node& /*node*/) {}
  /// Returns the part of `seconds` that was left over if the action has finished.
  virtual std::optional<double> advance(RunningAction& run, double seconds) = 0;
};

class ActionRunner {
 public:
  std::shared_ptr<RunningAction> add(Node& node, Action action, int tag);
  /// Actions that are added meanwhile have their first turn in the next frame.
  void advance(double seconds);

 private:
  std::vector<std::shared_ptr<RunningAction>> running_;
};

}  // namespace engine
