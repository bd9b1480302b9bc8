// A particle system, described by a definition file. resources/README.md explains the fields.
#pragma once

#include <random>

#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// Particles stay where they were emitted when the system moves on.
class Particles : public Node {
 public:
  explicit Particles(const std::string& file);

  const std::string& file() const { return file_; }
  bool isFinished() const { return particles_.empty() && age_ > 0 && !isEmitting(); }
  /// By default a finished system stays in the tree, at no cost.
  void setRemovesItself(bool removes) { removesItself_ = removes; }

 private:
  struct Definition {
    Vec2 life, speed, angle, spin;  ///< Each a value, and how far it may vary.
    Vec2 spread, gravity;
    Vec2 scale;  ///< At birth and at death.
    float burst = 0, rate = 0, seconds = 0, drag = 0, opacity = 0;
    bool glows = false;
    std::vector<Color> tints;
  };
  struct Particle {
    Vec2 birthplace;  ///< The system's position at the time.
    Vec2 position, velocity;
    float age, life, spin;
    Color tint;
  };

  void init() override;
  bool isEmitting() const { return definition_.rate > 0 && (definition_.seconds < 0 || age_ < definition_.seconds); }
  bool update(float seconds);
  void emit();
  void draw(Canvas& canvas, const Transform& toPixels, Color color) override;

  std::string file_;
  Definition definition_;
  std::shared_ptr<Texture> texture_;
  std::vector<Particle> particles_;
  std::minstd_rand random_;  ///< Its own, so that effects never shift the game's draws.
  float age_ = 0;
  float owed_ = 0;
  bool removesItself_ = false;
};

}  // namespace engine
