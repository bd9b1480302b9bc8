/*
 * Delivers queued touches and keys to the layers of a scene. A touch that goes down is offered to
 * the layers in touchOrder() until one claims it, and claims_ then ties the finger to that layer.
 * Later moves and the end of the touch go straight to the claiming layer, without asking the
 * others. Keys go to each layer in the scene, whether it takes touches or not.
 */
#include "engine/input/Input.h"

#include <utility>

namespace engine {
namespace {

// Walks the children from last to first, with the node itself between those of z 0 or more and
// those below 0, so what lies in front comes first. This needs children() sorted by z.
void collectTopDown(Node& node, std::vector<Layer*>& layers) {
  const std::vector<Node*> children = node.children();
  auto next = children.rbegin();
  for (; next != children.rend() && (*next)->z() >= 0; ++next) collectTopDown(**next, layers);
  if (auto* layer = dynamic_cast<Layer*>(&node)) layers.push_back(layer);
  for (; next != children.rend(); ++next) collectTopDown(**next, layers);
}

std::vector<Layer*> layersTopDown(Node& scene) {
  std::vector<Layer*> layers;
  collectTopDown(scene, layers);
  return layers;
}

}  // namespace

std::vector<Layer*> touchOrder(Node& scene) {
  std::vector<Layer*> layers = layersTopDown(scene);
  std::erase_if(layers, [](const Layer* layer) { return !layer->takesTouches(); });
  // Stable, so layers of equal priority keep their order from the top down.
  std::ranges::stable_sort(layers, {}, &Layer::touchPriority);
  return layers;
}

void Input::touchMove(int finger, Vec2 location) {
  const auto last = std::find_if(queue_.rbegin(), queue_.rend(), [finger](const Event& event) {
    // Key events carry finger 0 and would otherwise hide that finger's last touch event.
    return event.finger == finger && event.kind != Event::KeyUp;
  });
  if (last != queue_.rend() && last->kind == Event::Move) {
    // Down, Move a, Move b becomes Down, Move b. A move after an Up or Down is queued anew, so the
    // order of events holds.
    last->location = location;
  } else {
    queue_.push_back({Event::Move, finger, location});
  }
}

void Input::dispatch(Node& scene) {
  // The queue is emptied first, so events that a handler adds wait for the next dispatch.
  for (const Event& event : std::exchange(queue_, {})) {
    switch (event.kind) {
      case Event::Down:
        begin(scene, event);
        break;
      case Event::Move:
        move(event);
        break;
      case Event::Up:
      case Event::Cancel:
        end(event);
        break;
      case Event::KeyUp:
        for (Layer* layer : layersTopDown(scene)) layer->onKeyReleased(event.key);
        break;
    }
  }
}

void Input::begin(Node& scene, const Event& event) {
  end({Event::Cancel, event.finger, {}});  // In case the platform lost this finger's last release.
  const Touch touch{event.finger, event.location, event.location, event.location};
  for (Layer* layer : touchOrder(scene)) {
    if (!layer->takesTouches()) continue;  // One that was asked earlier has removed it.
    if (std::ranges::any_of(claims_, [layer](const auto& claim) { return claim.second.layer == layer; })) {
      // Returning without a claim swallows the touch: the later moves and the release of this
      // finger find no claim and are dropped.
      if (layer->wouldClaim(touch)) return;
    } else if (layer->onTouchBegan(touch)) {
      claims_[event.finger] = {layer, touch};
      return;
    }
  }
}

void Input::move(const Event& event) {
  const auto claim = claims_.find(event.finger);
  if (claim == claims_.end() || claim->second.touch.location == event.location) return;
  auto& [layer, touch] = claim->second;
  // Updated even while the layer takes no touches, so the next move it hears of starts from the
  // finger's last place.
  touch.previous = std::exchange(touch.location, event.location);
  if (layer && layer->takesTouches()) layer->onTouchMoved(touch);
}

void Input::end(const Event& event) {
  // The claim is gone before any callback runs, so the layer already counts as free there.
  auto claim = claims_.extract(event.finger);
  if (claim.empty()) return;
  auto& [layer, touch] = claim.mapped();
  if (!layer || !layer->isInScene()) return;
  // A cancel brings no location, so the touch keeps its last known one.
  if (event.kind == Event::Up) touch.previous = std::exchange(touch.location, event.location);
  // Still in the scene but no longer taking touches: the layer learns that the touch is over
  // without it counting as a release.
  if (!layer->takesTouches()) {
    layer->onTouchLost(touch);
  } else if (event.kind == Event::Up) {
    layer->onTouchEnded(touch);
  } else {
    layer->onTouchCancelled(touch);
  }
}

}  // namespace engine
