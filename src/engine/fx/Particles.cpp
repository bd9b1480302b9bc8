/*
 * Reads a particle definition, then emits, moves and draws the particles it describes. The
 * constructor fills the definition and puts the opening burst into owed_, the count of particles
 * still to be emitted. From init() on, update() runs each frame: it adds to that debt, pays it off
 * in whole particles through emit(), and moves and removes the living ones. draw() relies on that
 * removal, because it divides by each particle's life.
 */
#include "engine/fx/Particles.h"

#include <sstream>

#include "engine/Assets.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Texture.h"

namespace engine {

Particles::Particles(const std::string& file) : file_(file) {
  static std::minstd_rand::result_type systemsMade = 0;
  // Seeded from the count of systems made, so systems differ from each other, yet creating them in
  // the same order repeats the same effects.
  random_.seed(++systemsMade * 2654435761U);
  std::vector<ValueMap> maps = assets().listOfMaps(file);
  // Leaves the rate and the debt at 0 and the texture null, so nothing is ever emitted or drawn.
  if (maps.empty()) return;
  ValueMap& fields = maps.front();
  const auto pair = [&fields](const char* key, Vec2 value) {
    // A field with a single number keeps the default for its second: a scale of "2" gives {2, 1}.
    if (fields.contains(key)) std::istringstream(fields[key]) >> value.x >> value.y;
    return value;
  };
  const auto number = [&pair](const char* key, float fallback) { return pair(key, {fallback, 0}).x; };
  definition_ = {.life = pair("life", {1, 0}),
                 .speed = pair("speed", {}),
                 .angle = pair("angle", {90, 0}),
                 .spin = pair("spin", {}),
                 .spread = pair("spread", {}),
                 .gravity = pair("gravity", {}),
                 .scale = pair("scale", {1, 1}),
                 .burst = number("burst", 0),
                 .rate = number("rate", 0),
                 .seconds = number("seconds", -1),
                 .drag = number("drag", 0),
                 .opacity = std::clamp(number("opacity", 1), 0.f, 1.f),
                 .glows = number("glow", 0) != 0};
  std::istringstream tints(fields["tints"]);
  for (std::uint32_t rgb = 0; tints >> rgb;) definition_.tints.push_back(Color::rgb(rgb));
  // emit() takes a remainder by the number of tints, so there must be at least one.
  if (definition_.tints.empty()) definition_.tints.emplace_back();
  texture_ = assets().texture(fields["image"]);
  owed_ = definition_.burst;
}

void Particles::init() {
  run(everyFrame([this](float seconds) { return update(seconds); }), kInnateTag);
}

bool Particles::update(float seconds) {
  // A hidden endless system stands still, its living particles included, and resumes when shown.
  // One with a time limit runs on while hidden, so that it can still finish.
  if (definition_.rate > 0 && definition_.seconds < 0 && !isShown()) return true;
  if (isEmitting()) owed_ += definition_.rate * seconds;
  age_ += seconds;
  // The fraction is kept for later frames: at a rate of 50 and frames of 0.016 s the debt grows by
  // 0.8, so the first frame emits none and the second emits one and keeps 0.6.
  for (; owed_ >= 1; --owed_) emit();
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // Drag pulls against the velocity, which settles near gravity / drag: 100 with a drag of 2
    // tends to 50.
    particle.velocity += (definition_.gravity - particle.velocity * definition_.drag) * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (isFinished() && removesItself_) removeFromParent();
  return !isFinished();
}

void Particles::emit() {
  const auto vary = [this](Vec2 range) {
    // The second number is a reach to both sides: {90, 10} gives 80 to 100. Spread is a full width
    // instead, hence the halving below.
    return range.x + range.y * std::uniform_real_distribution(-1.f, 1.f)(random_);
  };
  const float angle = toRadians(vary(definition_.angle));
  particles_.push_back({.birthplace = position(),
                        .position = {vary({0, definition_.spread.x / 2}), vary({0, definition_.spread.y / 2})},
                        .velocity = Vec2{std::cos(angle), std::sin(angle)} * vary(definition_.speed),
                        .age = 0,
                        .life = vary(definition_.life),
                        .spin = vary(definition_.spin),
                        .tint = definition_.tints[random_() % definition_.tints.size()]});
}

void Particles::draw(Canvas& canvas, const Transform& toPixels, Color color) {
  // With a scale of 0 on either axis toParent() has no inverse.
  if (!texture_ || particles_.empty() || scale().x == 0 || scale().y == 0) return;
  const Size picture = texture_->size();
  const Transform fromParent = toParent().inverse();
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    const float size = std::lerp(definition_.scale.x, definition_.scale.y, progress);
    // Fades in over the first tenth of the life and out over the last 35%: progress 0.05 gives
    // 0.5, and so does 0.825.
    const float fade = std::min({1.f, progress / 0.1f, (1 - progress) / 0.35f});
    Color tint = particle.tint;
    tint.a = static_cast<std::uint8_t>(fade * definition_.opacity * static_cast<float>(color.a));
    // Bringing the birthplace back from the parent's space cancels the system's movement since the
    // birth. The particle's own offset is added in local space, so it still turns and scales with
    // the system.
    const Transform placed = Transform::place(fromParent * particle.birthplace + particle.position, picture.centre(),
                                              {size, size}, particle.spin * particle.age);
    canvas.picture(*texture_, toPixels * placed, {0, 0, picture.width, picture.height}, tint, {0, 0, 1, 1},
                   definition_.glows ? Blend::Add : Blend::Normal);
  }
}

}  // namespace engine
