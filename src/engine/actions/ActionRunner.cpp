/*
 * Holds the running actions: `add` prepares and appends one, and `advance` starts those that are
 * due, moves them on and then drops the finished.
 */
#include "engine/actions/ActionRunner.h"

#include <utility>

namespace engine {

std::shared_ptr<RunningAction> ActionRunner::add(Node& node, Action action, int tag) {
  action->prepare(node);
  return running_.emplace_back(std::make_shared<RunningAction>(RunningAction{&node, std::move(action), tag}));
}

void ActionRunner::advance(double seconds) {
  // Callbacks may add actions and so move the vector's storage, hence the index and the count
  // taken beforehand.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    RunningAction& run = *running_[i];
    if (run.over || !run.node->areActionsDue()) continue;
    if (!std::exchange(run.started, true)) run.body->start(*run.node);
    if (run.body->advance(run, seconds)) run.over = true;
  }
  std::erase_if(running_, [](const auto& run) {
    const bool over = run->over;
    if (over) run->body = nullptr;  // Lets go of what its callbacks hold.
    return over;
  });
}

}  // namespace engine
