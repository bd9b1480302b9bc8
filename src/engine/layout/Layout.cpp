/*
 * Builds a tree of nodes from layout data and plays the data's tracks on it. build() poses each
 * node and gives it an origin, which links it to its data and shares ownership of the layout, so
 * the data outlives the load. Nodes with a loop period animate themselves from then on. The others
 * wait for a Timeline action, which finds them again by their origin and poses them together.
 */
#include "engine/layout/Layout.h"

#include "engine/Assets.h"
#include "engine/actions/ActionRunner.h"
#include "engine/actions/Actions.h"
#include "engine/fx/Particles.h"
#include "engine/layout/LayoutData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"

namespace engine {
namespace {

void apply(Node& node, const Track& track, float time) {
  const auto [x, y, z] = track.at(time);
  // Clamped before the cast, because converting a float outside the byte's range is undefined.
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f)); };
  switch (track.property) {
    case Property::Position:
      return node.setPosition({x, y});
    case Property::Scale:
      return node.setScale({x, y});
    case Property::Rotation:
      return node.setRotation(x);
    case Property::Opacity:
      return node.setOpacity(byte(x));
    case Property::Visible:
      return node.setVisible(x != 0);
    case Property::Tint:
      return node.setTint({byte(x), byte(y), byte(z)});
  }
}

// A track with one key is a constant: build() applies it once and animate() leaves it alone
// afterwards.
bool changes(const Track& track) {
  return track.keys.size() > 1;
}

/// Leaves the properties that never change to the game's code.
void animate(Node& node, float time) {
  for (const Track& track : node.origin().data->tracks) {
    if (changes(track)) apply(node, track, time);
  }
}

Node* makeNode(const NodeData& data) {
  switch (data.kind) {
    case NodeData::Kind::Sprite:
      return create<Sprite>(data.file);
    case NodeData::Kind::Label:
      return create<Label>(data.style, data.text);
    case NodeData::Kind::Particles:
      return create<Particles>(data.file);
    case NodeData::Kind::Bar: {
      auto* bar = create<LoadingBar>(data.file);
      bar->setPercent(data.percent);
      return bar;
    }
    case NodeData::Kind::Group:
      break;
  }
  // Only a group gets its size from the data here.
  Node* group = create<Node>();
  group->setSize(data.size);
  return group;
}

Node* build(const NodeData& data, const std::shared_ptr<const LayoutData>& layout) {
  Node* node = makeNode(data);
  node->setOrigin({layout, &data});
  node->setName(data.name);
  node->setTag(data.tag);
  node->setAnchor(data.anchor);
  node->setClipsChildren(data.clips);
  // The phase is wrapped into the period: phase 5 in a loop of 2 starts at 1.
  const float start = data.loop > 0 ? std::fmod(data.phase, data.loop) : 0;
  for (const Track& track : data.tracks) apply(*node, track, start);
  if (data.loop > 0) {
    node->run(everyFrame([node, period = data.loop, time = start](float seconds) mutable {
                time = std::fmod(time + seconds, period);
                // Asks the parent, not the node: a node hidden by its own Visible track would
                // otherwise never be animated back into view. The time runs on regardless, so
                // nodes that share a period stay in step.
                if (node->parent() && node->parent()->isShown()) animate(*node, time);
                return true;
              }),
              Node::kInnateTag);
  }
  for (const NodeData& child : data.children) node->addChild(build(child, layout), child.z);
  return node;
}

// Plays one range of a layout's timeline on the node it runs on and that node's descendants. Each
// start collects the nodes afresh, so it picks up changes made to the tree since the last one.
class Timeline : public ActionBody {
 public:
  Timeline(std::string file, LayoutData::Animation range, bool loop)
      : file_(std::move(file)), range_(std::move(range)), loop_(loop) {}

  void prepare(Node& node) override { start(node); }

  void start(Node& node) override {
    elapsed_ = 0;
    animated_.clear();
    bind(node);
    pose(range_.from);
  }

  std::optional<double> advance(RunningAction& /*run*/, double seconds) override {
    const double length = range_.to - range_.from;
    elapsed_ += seconds;
    // The length check avoids a remainder by 0. A looping range stays below its length after this
    // and so never finishes, while an empty one finishes at once.
    if (loop_ && length > 0) elapsed_ = std::fmod(elapsed_, length);
    pose(range_.from + static_cast<float>(std::min(elapsed_, length)));
    // Empty means still running, otherwise the time left over is handed on. For a range from 1 to
    // 3, an elapsed 2.05 poses at 3 and returns 0.05.
    return elapsed_ >= length ? std::optional(elapsed_ - length) : std::nullopt;
  }

 private:
  void bind(Node& node) {
    const auto& [layout, data] = node.origin();
    // Stops at nodes of another origin and skips everything below them, so a different layout
    // attached inside this one is not disturbed.
    if (!layout || layout->file != file_) return;
    // Nodes with their own loop are left out, or two clocks would set the same properties.
    if (data->loop == 0 && std::ranges::any_of(data->tracks, changes)) animated_.emplace_back(&node);
    for (Node* child : node.children()) bind(*child);
  }

  void pose(float time) {
    for (const Weak<Node>& node : animated_) {
      // A node may have been destroyed since bind(), in which case its weak reference is empty.
      if (node) animate(*node, time);
    }
  }

  std::string file_;
  LayoutData::Animation range_;
  bool loop_;
  double elapsed_ = 0;
  std::vector<Weak<Node>> animated_;
};

}  // namespace

Node* loadLayout(const std::string& file) {
  const std::shared_ptr<const LayoutData> layout = assets().layout(file);
  return layout ? build(layout->root, layout) : nullptr;
}

Action timeline(const std::string& file, const std::string& animation, bool loop) {
  LayoutData::Animation range;
  if (const std::shared_ptr<const LayoutData> layout = assets().layout(file)) {
    const auto named = std::ranges::find(layout->animations, animation, &LayoutData::Animation::name);
    // An unknown name falls back to the whole timeline. The fallback's name is "", so the next
    // line reports the miss unless "" was what the caller asked for.
    range = named != layout->animations.end() ? *named : LayoutData::Animation{"", 0, layout->seconds};
    if (range.name != animation) assets().reportMissing(file + " (animation " + animation + ")");
  }
  return std::make_shared<Timeline>(file, range, loop);
}

}  // namespace engine
