/*
 * Plays the game from outside: touches and the back key go in through the director's input, and
 * what came of them is read back from the scene tree. Gestures are built on down, move and up,
 * which each send one event and then run one frame, so the game has reacted before the next event
 * goes out. Time passes here only through frame(), so the counter and the playFrame hook see all
 * of it. The last position of each finger is kept between calls, which is why glide and up need no
 * starting point.
 */
#include "robot/Player.h"

#include <cxxabi.h>

#include <map>
#include <typeindex>

#include "ads/promotion/PromotionView.h"
#include "app/LoadingView.h"
#include "app/RootLayers.h"
#include "engine/input/Input.h"

namespace robot {
namespace {

constexpr double kFramesPerSecond = 60;
int frames = 0;

// A finger keeps its entry after it is lifted, and asking for one that never touched adds a
// default position.
std::map<int, Vec2>& fingers() {
  static std::map<int, Vec2> positions;
  return positions;
}

std::vector<Node*> collect(bool withLayouts) {
  std::vector<Node*> nodes;
  director().scene()->forEachBelow([&](Node& node) {
    if (withLayouts || !node.origin().layout) nodes.push_back(&node);
  });
  return nodes;
}

}  // namespace

std::function<void()> playFrame;

void frame() {
  playFrame ? playFrame() : director().update();
  ++frames;
}

int framesPlayed() {
  return frames;
}

void wait(double seconds) {
  for (long i = std::lround(seconds * kFramesPerSecond); i > 0; --i) frame();
}

bool waitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before each frame and once more after the loop, so the last frame can
  // still make it true. It may be called twice with no frame between, so asking must not change
  // its answer.
  for (long i = std::lround(seconds * kFramesPerSecond); i > 0 && !condition(); --i) frame();
  return condition();
}

void down(Spot at, int finger) {
  director().input().touchDown(finger, fingers()[finger] = at);
  frame();
}

void move(Spot to, int finger) {
  director().input().touchMove(finger, fingers()[finger] = to);
  frame();
}

void up(int finger) {
  up(fingerPosition(finger), finger);
}

void up(Spot at, int finger) {
  director().input().touchUp(finger, fingers()[finger] = at);
  frame();
}

void glide(Spot to, int finger, float stride) {
  const Vec2 from = fingerPosition(finger);
  // At least one stride, so a glide to where the finger already is still sends a move and nothing
  // divides by zero. A way of 100 with a stride of 30 takes 4 moves of 25.
  const float strides = std::max(1.f, std::ceil((to - from).length() / stride));
  for (int i = 1; i <= static_cast<int>(strides); ++i)
    move(from + (to - from) * (static_cast<float>(i) / strides), finger);
}

void tap(Spot at) {
  down(at);
  up();
}

void drag(Spot from, Spot to) {
  down(from);
  glide(to);
  up();
}

void pressBack() {
  director().input().keyReleased(Key::Back);
  frame();
}

bool attendHost() {
  const std::vector<Node*> cards = director().scene()->children("host_card");
  if (cards.empty()) return false;
  if (!findShown(*cards.back(), "bar")) tap(*findShown(*cards.back(), "close"));
  return true;
}

void closePromotions() {
  const auto topmost = [] {
    Node* popup = nullptr;
    for (Node* node : director().scene()->children()) {
      if (dynamic_cast<game::PromotionView*>(node)) popup = node;
    }
    return popup;
  };
  for (int tries = 0; topmost(); ++tries) {
    if (tries == 100) throw Stuck(className(*topmost()) + " does not close");
    while (attendHost()) frame();
    for (const char* button : {"fanhui/fanhui", "@1/tuichu/close"}) {
      // The popup is looked up again for each button, because a tap runs frames in which it may go
      // away.
      if (const Node* node = topmost() ? topmost()->find(button) : nullptr) tap(*node);
    }
    wait(0.35);
  }
}

Vec2 fingerPosition(int finger) {
  return fingers()[finger];
}

std::vector<Node*> allNodes() {
  return collect(true);
}

std::vector<Node*> nodesMadeInCode() {
  return collect(false);
}

const std::string& className(const Node& node) {
  static std::map<std::type_index, std::string> names;
  // Keyed by the dynamic type, so a name is demangled once per class. Map entries do not move, so
  // the returned reference stays valid.
  const auto [entry, isNew] = names.try_emplace(typeid(node));
  if (isNew) {
    char* full = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
    entry->second = full;
    // Turns "game::BaseView" into "BaseView". Without a colon rfind gives npos, and npos + 1 is 0,
    // so nothing is erased.
    entry->second.erase(0, entry->second.rfind(':') + 1);
    std::free(full);
  }
  return entry->second;
}

Node* findByClass(std::string_view name) {
  const std::vector<Node*> nodes = nodesMadeInCode();
  const auto found =
      std::find_if(nodes.rbegin(), nodes.rend(), [name](Node* node) { return className(*node) == name; });
  return found == nodes.rend() ? nullptr : *found;
}

Node* findShown(const Node& root, std::string_view name) {
  for (Node* child : root.children()) {
    if (!child->isShown()) continue;
    if (Node* found = child->name() == name ? child : findShown(*child, name)) return found;
  }
  return nullptr;
}

bool dismissPopup() {
  const std::vector<Node*> popups = game::UiLayer::getInstance()->children();
  if (popups.empty()) return false;
  const auto* popup = dynamic_cast<game::BaseView*>(popups.back());
  // Something is in front but cannot be tapped now. No frame runs on this path, so a caller that
  // loops has to let time pass itself.
  if (!popup || !popup->getUINode() || popup->isClosing()) return true;
  const Node* button = findShown(*popup, "close");
  if (!button) button = findShown(*popup, "ok");
  if (button && !popup->layout().hasActions()) tap(*button);
  return true;
}

Node* draggedCopy() {
  return game::EffectLayer::getInstance()->child(game::EffectLayer::kDraggedName);
}

bool isLoading() {
  return std::ranges::any_of(game::EffectLayer::getInstance()->children(),
                             [](Node* node) { return dynamic_cast<game::LoadingView*>(node) != nullptr; });
}

}  // namespace robot
