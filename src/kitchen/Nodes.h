// How a recipe names the nodes it means.
#pragma once

#include "framework/Game.h"

namespace game {

/// No node, one or several: by path in the layout, or directly. A path's last step may be "*" for all children,
/// "name*" for all children of that name, or "!name" for all children with another name.
class Nodes {
 public:
  Nodes() = default;
  Nodes(const char* path) : paths_{path} {}
  Nodes(std::string path) : paths_{std::move(path)} {}
  Nodes(std::initializer_list<const char*> paths) : paths_(paths.begin(), paths.end()) {}
  Nodes(Node& node) : nodes_{&node} {}
  Nodes(const std::vector<Node*>& nodes) : nodes_(nodes.begin(), nodes.end()) {}

  bool empty() const { return paths_.empty() && nodes_.empty(); }
  std::vector<Node*> in(const Node& layout) const;

 private:
  std::vector<std::string> paths_;
  std::vector<Weak<Node>> nodes_;
};

}  // namespace game
