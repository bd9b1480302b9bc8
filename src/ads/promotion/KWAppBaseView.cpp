/*
 * Puts promoted apps on tiles and turns touches on them into clicks. addApp waits until
 * KWAppManager has a list, chooses app ids, and gives a tile its name, icon and tag; openApp later
 * reads the app back from that tag. addAppPng waits in the same way for an icon. The containers
 * passed to addApp are remembered, and the touch methods use them to tell tiles from buttons.
 */
#include "ads/promotion/KWAppBaseView.h"

#include "ads/server/KWAppManager.h"
#include "engine/scene/Texture.h"
#include "engine/widgets/Label.h"
#include "services/SoundManager.h"

namespace game {
namespace {

/// The action with which a view waits for the list, and a tile for its icon. A refill replaces it.
constexpr int kPollTag = 1;

void pollAfter(Node& node, float seconds, std::function<void()> poll) {
  node.run(sequence({delay(seconds), call(std::move(poll))}), kPollTag);
}

std::vector<int> chooseApps(int tiles, bool random, int start) {
  const std::vector<KWAPP_TYPE>& apps = KWAppManager::getInstance()->apps();
  const int count = static_cast<int>(apps.size());
  std::vector<int> ids;
  // Random choice needs more apps than tiles, or the search for distinct ids could not end; it
  // also relies on the ids being unique. With 10 apps and 4 tiles it draws 4. With 3 apps the
  // other branch takes those 3 in list order.
  if (random && count - start > tiles) {
    while (std::ssize(ids) < tiles) {
      const int id = apps[randomBelow(count)].id;
      if (std::ranges::count(ids, id) == 0) ids.push_back(id);
    }
  } else {
    for (int i = start; i < std::min(count, start + tiles); ++i) ids.push_back(apps[i].id);
  }
  return ids;
}

}  // namespace

void KWAppBaseView::addApp(Node& container, bool random, int start) {
  // Polls and timers fill the same container again, so it is entered only once.
  if (std::ranges::count(containers_, &container) == 0) containers_.push_back(&container);
  const std::vector<Node*> tiles = container.children();
  // Hidden first, so tiles that get no app stay out of sight.
  for (Node* tile : tiles) tile->setVisible(false);
  stopAction(kPollTag);
  if (!KWAppManager::getInstance()->requireApps()) {
    return pollAfter(*this, kRetrySeconds, [this, &container] { addApp(container, true, 0); });
  }
  // There are never more ids than tiles, so this stays in range.
  auto next = tiles.begin();
  for (const int id : chooseApps(container.childCount(), random, start)) {
    Node& tile = **next++;
    tile.setVisible(true);
    tile.at<Label>("name").setText(KWAppManager::getInstance()->getApp(id).app_name);
    addAppPng(tile, id);
    tile.setTag(id);
  }
}

void KWAppBaseView::addAppPng(Node& tile, int id) {
  // The tile may still be waiting for its previous app's icon; that poll would later put the wrong
  // picture on it.
  tile.stopAction(kPollTag);
  auto& icon = tile.at<Sprite>("icon");
  const std::shared_ptr<Texture> image = KWAppManager::getInstance()->getApp(id).image;
  icon.setVisible(image != nullptr);
  if (!image) {
    addSpinner(tile, tile.size().centre(), 0.5f, 100);
    KWAppManager::getInstance()->onDownAppHttp(id);
    return pollAfter(tile, 0.1f, [&tile, id] { addAppPng(tile, id); });
  }
  tile.removeChild("loader_view");
  // Every icon is as wide as the layout's placeholder, which is 80 units at the layout's scale.
  const float width = icon.size().width * icon.scale().x;
  icon.setZ(-1);
  icon.setTexture(image);
  // An image 160 wide in a place 80 wide gets the scale 0.5. A refill then measures 160 * 0.5 = 80
  // again, so the width holds.
  icon.setScale(width / image->size().width);
}

Node* KWAppBaseView::tileAt(Vec2 point) const {
  for (const Node* container : containers_) {
    for (Node* tile : container->children()) {
      // The tile's children are tested, not its own box, so a touch in a gap between them misses.
      if (firstHit(tile->children(), point)) return tile;
    }
  }
  return nullptr;
}

void KWAppBaseView::openApp(const Node& tile) {
  sounds().playClickToolDouDou();
  KWAppManager::getInstance()->clickApp(tile.tag());
}

bool KWAppBaseView::onTouchBegan(const Touch& touch) {
  const bool claimed = PromotionView::onTouchBegan(touch);
  // A button that the base has found keeps the touch. If there is no tile either, the click node
  // stays null and the touch is not claimed.
  if (isSettled() && !getClickNode()) setClickNode(tileAt(touch.location));
  return claimed || getClickNode();
}

void KWAppBaseView::onTouchEnded(const Touch& touch) {
  const Node* pressed = getClickNode();
  if (pressed && std::ranges::count(containers_, pressed->parent()) > 0) return openApp(*pressed);
  PromotionView::onTouchEnded(touch);
}

bool KWAppBaseView::wouldClaim(const Touch& touch) const {
  return PromotionView::wouldClaim(touch) || tileAt(touch.location);
}

}  // namespace game
