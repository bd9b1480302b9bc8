/*
 * Turns a recipe's paths and direct nodes into one list, looked up afresh at each call. Path
 * matches come first, in the order given, and a node matched twice appears twice.
 */
#include "kitchen/Nodes.h"

namespace game {
namespace {

std::vector<Node*> resolve(const Node& layout, std::string_view path) {
  // Without a slash this is npos, and npos + 1 wraps to 0, so the whole path is the last step.
  const std::size_t slash = path.rfind('/');
  const std::string_view last = path.substr(slash + 1);
  if (!last.ends_with('*') && !last.starts_with('!')) return {&layout.at(path)};
  std::vector<Node*> nodes = (slash == std::string_view::npos ? layout : layout.at(path.substr(0, slash))).children();
  std::erase_if(nodes, [last](const Node* node) {
    if (last.starts_with('!')) return node->name() == last.substr(1);
    return last != "*" && node->name() != last.substr(0, last.size() - 1);
  });
  return nodes;
}

}  // namespace

std::vector<Node*> Nodes::in(const Node& layout) const {
  std::vector<Node*> found;
  for (const std::string& path : paths_) std::ranges::copy(resolve(layout, path), std::back_inserter(found));
  // Nodes that have gone since the recipe was written are skipped.
  std::ranges::copy_if(nodes_, std::back_inserter(found), [](Node* node) { return node != nullptr; });
  return found;
}

}  // namespace game
