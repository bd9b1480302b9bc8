/*
 * Drives the running scene: `update` advances it by one time step and commits the store, and
 * `draw` renders it. The fixed window is fitted to the real screen at one density for both axes.
 * Drawing to the screen and capturing a node share `drawInto`.
 */
#include "engine/Director.h"

#include <utility>

#include "engine/Ports.h"
#include "engine/actions/ActionRunner.h"
#include "engine/input/Input.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Http.h"
#include "engine/ports/Store.h"
#include "engine/scene/Canvas.h"

namespace engine {

Director& director() {
  static Director& instance = *new Director;  // Never destroyed: the scene's textures would outlive the renderer.
  return instance;
}

Director::Director()
    : input_(std::make_unique<Input>()),
      actions_(std::make_unique<ActionRunner>()),
      canvas_(std::make_unique<Canvas>()) {}

Director::~Director() = default;

void Director::setWindow(Size size, float sideInset) {
  windowSize_ = size;
  safeArea_ = {sideInset, 0, size.width - 2 * sideInset, size.height};
}

Rect Director::viewport(Size screen) const {
  // The tighter axis decides. A window of 1024 by 680 on a screen of 2048 by 1536 gets density 2,
  // fills 2048 by 1360 and leaves bars of 88 above and below.
  const float density = std::min(screen.width / windowSize_.width, screen.height / windowSize_.height);
  const Vec2 extent = windowSize_.at({density, density});
  return {std::floor((screen.width - extent.x) / 2), std::floor((screen.height - extent.y) / 2), extent.x, extent.y};
}

void Director::runScene(Node* scene) {
  if (scene_) scene_->setInScene(false);
  scene_ = scene;
  scene->setInScene(true);
}

void Director::update() {
  if (animating_ && scene_) {
    const double seconds = ports().clock->nextFrame(frameInterval_);
    input_->dispatch(*scene_);
    ports().http->deliver();
    actions_->advance(seconds);
  }
  // Runs while animation is paused too, so that what was saved meanwhile is still written.
  ports().store->commit();
  while (!keptForFrame_.empty()) std::exchange(keptForFrame_, {}).clear();
}

void Director::draw() {
  const Rect pixels = viewport(ports().renderer->beginFrame());
  if (scene_) drawInto(*scene_, pixels, pixels.width / windowSize_.width);
  ports().renderer->endFrame();
}

Image Director::capture(Node& node, Size size) {
  return ports().renderer->drawOffscreen(static_cast<int>(size.width), static_cast<int>(size.height), [&] {
    drawInto(node, {0, 0, size.width, size.height}, 1);
  });
}

void Director::drawInto(Node& node, const Rect& pixels, float density) {
  canvas_->begin(*ports().renderer, pixels, density);
  // The negative factor turns Y up into Y down: with density 2 and a viewport from 88 to 1448, y =
  // 0 lands on 1448 and y = 680 on 88.
  node.visit(*canvas_, {density, 0, 0, -density, pixels.x, pixels.top()}, 1);
  canvas_->end();
}

}  // namespace engine
