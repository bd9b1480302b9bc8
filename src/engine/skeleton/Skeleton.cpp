/*
 * Builds a figure as a tree of nodes from its joint data, then animates it by putting every part
 * at rest and applying the tracks and picture swaps for the current time. `parts_` ties each joint
 * name to its node and to its entry in `data_`, and `init` must fill it before anything can be
 * posed. The library gathers figures and pictures from the files it loads, and gives both to each
 * figure it builds.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/Assets.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr int kPlayTag = 1;

template <class Map>
void loadInto(Map& known, const std::string& file, Map (*parse)(const std::string&)) {
  Map loaded = parse(assets().read(file).value_or(""));
  if (loaded.empty()) assets().reportMissing(file);
  // `merge` keeps entries that are already known, so when two files use the same name the one
  // loaded first wins.
  known.merge(loaded);
}

}  // namespace

void Skeleton::init() {
  for (const SkeletonData::Joint& joint : data_.joints) {
    // Only joints already built can be found here, so a parent must be listed before its children.
    // An unknown parent is reported and the joint hangs on the figure itself.
    const auto bone = parts_.find(joint.parent);
    if (bone == parts_.end() && !joint.parent.empty()) assets().reportMissing("bone " + joint.parent);
    Node* holder = bone == parts_.end() ? this : bone->second.node;
    Node* node = holder->addChild(joint.picture.empty() ? create<Node>() : create<Sprite>(), joint.z);
    node->setName(joint.name);
    // The pointer stays valid because `data_` is const and its joints never move.
    parts_[joint.name] = {node, &joint};
  }
  rest();
}

void Skeleton::rest() {
  for (const auto& [name, part] : parts_) {
    part.node->setPosition(part.joint->at);
    part.node->setRotation(part.joint->rotation);
    part.node->setScale(part.joint->scale);
    showPicture(*part.node, part.joint->picture);
  }
}

void Skeleton::showPicture(Node& slot, const std::string& picture) const {
  auto* sprite = dynamic_cast<Sprite*>(&slot);
  // Bones are plain nodes, so they leave here without a report.
  if (!sprite) return;
  const auto file = atlas_.find(picture);
  if (file == atlas_.end()) return assets().reportMissing("picture " + picture);
  sprite->setImage(file->second);
}

void Skeleton::play(const std::string& animation, int playTimes) {
  const auto found = data_.animations.find(animation);
  if (found == data_.animations.end()) return assets().reportMissing("animation " + animation);
  const SkeletonData::Animation& chosen = found->second;
  stopAction(kPlayTag);
  // Posing at once shows the first pose even when the animation has no length, in which case
  // nothing needs to run.
  pose(chosen, 0);
  if (chosen.seconds <= 0) return;
  // With -1 an animation that says 3 plays three times; a 0 from either source means for ever.
  const int times = playTimes < 0 ? chosen.playTimes : playTimes;
  Action once = tween(chosen.seconds, [this, &chosen](float progress) { pose(chosen, progress * chosen.seconds); });
  run(times > 0 ? repeat(times, std::move(once)) : forever(std::move(once)), kPlayTag);
}

void Skeleton::pose(const SkeletonData::Animation& animation, float time) {
  // Parts that this animation does not move may still stand as an earlier one left them, and
  // swapped pictures must go back when a loop starts over.
  rest();
  for (const auto& [name, track] : animation.motions) {
    const auto part = parts_.find(name);
    if (part == parts_.end()) continue;
    const auto& [node, joint] = part->second;
    const Track::Value value = track.at(time);
    // Values are relative to the joint: one at (10, 5) with a track value of (3, -2) goes to (13,
    // 3).
    if (track.property == Property::Position) node->setPosition(joint->at + Vec2{value[0], value[1]});
    if (track.property == Property::Rotation) node->setRotation(joint->rotation + value[0]);
    if (track.property == Property::Scale) node->setScale(joint->scale * Vec2{value[0], value[1]});
  }
  for (const SkeletonData::Swap& swap : animation.swaps) {
    const auto part = parts_.find(swap.slot);
    // Swaps apply in stored order and the last one due wins, so they must be sorted by time. With
    // swaps at 0 and 0.5, time 0.7 applies both and the second stays.
    if (part != parts_.end() && swap.time <= time) showPicture(*part->second.node, swap.picture);
  }
}

void SkeletonLibrary::loadSkeletons(const std::string& file) {
  loadInto(skeletons_, file, parseSkeletons);
}

void SkeletonLibrary::loadAtlas(const std::string& file) {
  loadInto(atlas_, file, parseAtlas);
}

Skeleton* SkeletonLibrary::build(const std::string& name) const {
  const auto data = skeletons_.find(name);
  if (data != skeletons_.end()) return create<Skeleton>(data->second, atlas_);
  assets().reportMissing("skeleton " + name);
  return nullptr;
}

SkeletonLibrary& skeletons() {
  static SkeletonLibrary instance;
  return instance;
}

}  // namespace engine
