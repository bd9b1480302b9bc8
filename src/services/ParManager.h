// Starts the game's particle effects.
#pragma once

#include "engine/fx/Particles.h"
#include "framework/Game.h"

namespace game {

class ParManager : public Singleton<ParManager> {
 public:
  /// On the effect layer, at a point of the window or at a node's position.
  Particles* addParticle(const std::string& plist, Vec2 point);
  Particles* addParticle(const std::string& plist, const Node& node);
  /// Inside the node, at its middle.
  Particles* addNodeParticle(const std::string& plist, Node& node);

  /// The sparkle of something that appears.
  void addChuXianParticle(const Node& node);
  /// Stars, or a small burst, for something that is done.
  void addWanChengParticle(const Node& node, bool sound);
  void addWanChengXiaoParticle(const Node& node, bool sound);
  /// Glitter that travels round the node for ever, as its child "huanrao_par".
  void addHuanRaoParticle(Node& node);
  /// The burst of something that changes its looks.
  void addHuanZhuangParticle(const Node& node, bool big);
  /// Applause, and confetti from the top of the window.
  void addCelebration();
};

inline ParManager& particles() {
  return *ParManager::getInstance();
}

}  // namespace game
