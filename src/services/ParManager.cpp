/*
 * Starts particle systems in one of two places. Those on the effect layer are placed by window
 * point and remove themselves when done; those added to a node move with it and are not set to
 * remove themselves here. The named effects pick the particle file and, for many of them, a sound
 * to go with it.
 */
#include "services/ParManager.h"

#include <array>

#include "app/RootLayers.h"
#include "app/ScreenManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

std::string anyVariant(const std::string& stem) {
  // Picks one of three numbered files, "1" to "3", so repeated bursts can look different.
  return stem + std::to_string(randomBelow(3) + 1) + ".plist";
}

// Leaves the scale alone. addParticle adds the screen scale on top, while the
// addHuanZhuangParticle bursts use the system as it comes.
Particles* addToEffectLayer(const std::string& plist, Vec2 point) {
  Particles* system = EffectLayer::getInstance()->addChild(create<Particles>(plist));
  system->setPosition(point);
  system->setRemovesItself(true);  // Or a long afternoon in one scene would pile them up.
  return system;
}

/// Zig-zags upwards over the node; the other three bursts are its mirror images.
constexpr std::array<Vec2, 6> kZigZag{
    {{1, 0}, {0, 0.2f}, {6 / 7.f, 0.4f}, {1 / 7.f, 0.6f}, {6 / 7.f, 0.8f}, {1 / 7.f, 1}}};

}  // namespace

Particles* ParManager::addParticle(const std::string& plist, Vec2 point) {
  Particles* system = addToEffectLayer(plist, point);
  system->setScale(ScreenManager::getScreenSmallScale());
  return system;
}

Particles* ParManager::addParticle(const std::string& plist, const Node& node) {
  return addParticle(plist, node.windowPosition());
}

Particles* ParManager::addNodeParticle(const std::string& plist, Node& node) {
  Particles* system = node.addChild(create<Particles>(plist));
  system->setPosition(node.size().centre());
  return system;
}

void ParManager::addChuXianParticle(const Node& node) {
  addParticle("particle/chuxian/xiaoxing.plist", node);
  sounds().playEffect("chuxian.mp3");
}

void ParManager::addWanChengParticle(const Node& node, bool sound) {
  addParticle("particle/wancheng/particle_xingxing.plist", node);
  if (sound) sounds().playEffect("wancheng.mp3");
}

void ParManager::addWanChengXiaoParticle(const Node& node, bool sound) {
  addParticle(anyVariant("particle/wancheng/particle_wancheng"), node);
  if (sound) sounds().playEffect("wancheng.mp3");
}

void ParManager::addCelebration() {
  sounds().playEffect("VX/guzhang.mp3");
  for (const char* confetti : {"VX/caidai_texture.plist", "VX/caidai2_texture.plist"}) {
    addParticle(confetti, director().windowSize().at({0.5f, 1}));
  }
}

void ParManager::addHuanRaoParticle(Node& node) {
  Particles* glitter = node.addChild(create<Particles>("particle/huanrao/particle_huanrao.plist"));
  glitter->setName("huanrao_par");
  // The size is copied at the time of the call, so the path does not adapt if the node is resized.
  // A lap along the four edges takes 4 s.
  const auto corner = [size = node.size()](float x, float y) { return moveTo(1, size.at({x, y})); };
  glitter->run(forever({corner(1, 0), corner(1, 1), corner(0, 1), corner(0, 0)}));
}

void ParManager::addHuanZhuangParticle(const Node& node, bool big) {
  sounds().playEffect(big ? "huanzhuang.mp3" : "huanzhuang_duan.mp3");
  if (!big) {
    addToEffectLayer(anyVariant("particle/huanzhuang/particle_x"), node.windowPosition());
    return;
  }
  // Odd bursts mirror x and the last two mirror y. The point (1/7, 0.6) becomes (6/7, 0.6) in
  // burst 1, (1/7, 0.4) in burst 2 and (6/7, 0.4) in burst 3.
  for (int burst = 0; burst < 4; ++burst) {
    std::vector<Vec2> course;
    course.reserve(kZigZag.size());
    for (const Vec2 point : kZigZag) {
      // The systems live on the effect layer, so the course is converted from the node's space to
      // the window's before it is flown.
      course.push_back(
          node.toWindow(node.size().at({burst % 2 ? 1 - point.x : point.x, burst < 2 ? point.y : 1 - point.y})));
    }
    addToEffectLayer(anyVariant("particle/huanzhuang/particle_da"), node.toWindow({}))->run(splineThrough(2, course));
  }
}

}  // namespace game
