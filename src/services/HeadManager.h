// The guide hands that show what to do next. They live on the effect layer, where they are found again by name.
#pragma once

#include "framework/Game.h"

namespace game {

enum HEADPOSITION : std::uint8_t { HEAD_AT_NODE = 1, HEAD_LEFT_BOTTOM = 4, HEAD_RIGHT_CENTER = 6, HEAD_CENTER = 8 };

class HeadManager : public Singleton<HeadManager> {
 public:
  /// The tapping hand. It replaces the tapping, dragging and guide hands.
  void addClickHead(const Node& node, HEADPOSITION where = HEAD_CENTER);
  bool hasClickHead() const;
  void removeClickHead();

  /// A dragging hand. Points are in the window.
  void addMoveHead(Vec2 from, Vec2 to);
  void addMoveHead(const Node& from, Vec2 to) { addMoveHead(from.windowPosition(), to); }
  void addMoveHead(const Node& from, const Node& to) { addMoveHead(from.windowPosition(), to.windowPosition()); }
  void addMoveHead(const std::vector<Vec2>& path);
  void setMoveHeadVisible(bool visible);
  void removeMoveHead();

  void addCircleHead(const Node& node);
  void removeCircleHead();

  // The guide family points at the node's position for HEAD_AT_NODE and at its middle otherwise.
  /// A bobbing hand over a target.
  void addGuideHead(const Node& node, HEADPOSITION where = HEAD_CENTER);
  /// An arrow and a hand that rubs from side to side, or up and down.
  void addGuideHeadZuoYou(const Node& node, HEADPOSITION where = HEAD_CENTER);
  void addGuideHeadShangXia(const Node& node, HEADPOSITION where = HEAD_CENTER);
  /// A turning arrow.
  void addXuanZhuanGuideHead(const Node& node, float size = 1);
  void addParticleGuideHead(const Node& node, float size = 1);
  void removeGuideHead();
  /// Removes the first element that carries the node's tag; a rubbing hint has two.
  void removeGuideHead(const Node& node);

  /// The one hand that points at a tool: from below or, flipped, from above.
  void addToolHead(const Node& node, bool flip);
  void removeToolHead();
};

inline HeadManager& hands() {
  return *HeadManager::getInstance();
}

}  // namespace game
