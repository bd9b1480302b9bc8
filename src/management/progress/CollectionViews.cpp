/*
 * Shows the album's cards and runs the reward animation for a single one. In the album only owned
 * cards become buttons; a tap hides the card and animates a copy named "selectView", and whether
 * that child exists decides if a tap enlarges or puts back. The celebration follows a timed
 * sequence: addCollectCard sets up the pulsing card and its trail, and flyAway later sends both to
 * the home button.
 */
#include "management/progress/CollectionViews.h"

#include "app/bar/ButtonLayer.h"
#include "management/progress/CollectionManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

constexpr int kCardBack = 0;
constexpr float kZoomSeconds = 0.5f;
constexpr Vec2 kShadeCentre{340, 512};
constexpr Vec2 kCloseUpCentre{340, 440};
/// Marks the enlarged card while it is on its way back.
constexpr int kReturningOpacity = 254;
constexpr const char* kFlightSound = "lizilingling.mp3";

std::string cardPicture(int id) {
  return "collect/card_" + std::to_string(id) + ".png";
}

/// On both of two cards; among more, on two that are drawn and may be the same.
void addSparkles(std::vector<Node*> cards) {
  // One or two cards are used as they are, and an empty list gets no sparkles.
  if (const int count = static_cast<int>(cards.size()); count > 2) {
    cards = {cards[randomBelow(count)], cards[randomBelow(count)]};
  }
  for (Node* card : cards) particles().addNodeParticle("collect/kapian.plist", *card);
}

}  // namespace

void CollectionView::onRun() {
  loadPopup("collect/collection.csb");
  addButton(
      "close", [this] { removeFromParent(); }, kQuietButton);
  std::vector<Node*> owned;
  for (Node* node : layout().children("card")) {
    auto& card = dynamic_cast<Sprite&>(*node);
    const bool isOwned = CollectionManager::getInstance()->getCollect(card.tag()).open;
    card.setImage(cardPicture(isOwned ? card.tag() : kCardBack));
    if (!isOwned) continue;
    owned.push_back(&card);
    addCardButton(card);
  }
  addSparkles(owned);
}

void CollectionView::addCardButton(Sprite& card) {
  const auto click = [] {
    sounds().playClickTool();
    return true;
  };
  addButton(card, [this, &card] { enlarged() ? putBack(card) : enlarge(card); },
            {.sound = false, .pop = 0, .onPress = click});
}

bool CollectionView::onTouchBegan(const Touch& touch) {
  // An enlarged card stays the pressed button, so that any touch ends on it.
  return enlarged() || BaseView::onTouchBegan(touch);
}

void CollectionView::enlarge(Sprite& card) {
  Sprite* shade = layout().addChild(create<Sprite>("hui.png"));
  shade->setName("huiceng");
  shade->setPosition(kShadeCentre);
  // Twice the window, since it stands off centre.
  const Vec2 extent = director().windowSize().at({2, 2}) / layout().scale().x;
  // Dividing by the scale turns window units into layout units: at 0.5, a window 600 wide needs
  // 1200 / 0.5 = 2400.
  shade->setSize({extent.x, extent.y});

  // The hidden original keeps its position and scale, which putBack reads as the target of the
  // return.
  card.setVisible(false);
  Sprite* closeUp = layout().addChild(create<Sprite>(card.texture()));
  closeUp->setName("selectView");
  closeUp->setScale(card.scale());
  closeUp->setPosition(card.position());
  closeUp->run(together({moveTo(kZoomSeconds, kCloseUpCentre), scaleTo(kZoomSeconds, 2)}));
}

void CollectionView::putBack(Sprite& card) {
  Node& closeUp = *enlarged();
  // A tap during the return is ignored. Otherwise a second timer would later remove children by
  // name, perhaps those of the next enlargement.
  if (closeUp.opacity() == kReturningOpacity) return;
  closeUp.setOpacity(kReturningOpacity);
  // The enlarging may still be running and would pull against the return.
  closeUp.stopActions();
  closeUp.run(together({moveTo(kZoomSeconds, card.position()), scaleTo(kZoomSeconds, card.scale())}));
  // The copy stays until the motion ends, so enlarged() keeps new touches away from the other
  // buttons until then.
  after(kZoomSeconds, [this, &card] {
    card.setVisible(true);
    setClickNode(nullptr);
    layout().removeChild("selectView");
    layout().removeChild("huiceng");
  });
}

void CollectCardView::onRun() {
  addGrayLayer();
  loadUI("collect/collect.csb");
  sounds().playEffect("hecai.mp3");
  ui("guang").run(spin(2));
  // The one-second delay matches the flight in flyAway, so the looped sound stops as the card
  // arrives.
  run(sequence({delay(4), call([this] { flyAway(); }), delay(1), call([this] {
                  sounds().stopLoopEffect(kFlightSound);
                  removeFromParent();
                })}));
}

void CollectCardView::addCollectCard(int id) {
  Node& core = ui("core");
  core.removeAllChildren();
  core.addChild(create<Sprite>(cardPicture(id)));
  core.run(forever({scaleTo(0.5f, core.scale() * 1.1f), scaleTo(0.5f, core.scale() * 0.9f)}));
  Particles* trail = layout().addChild(create<Particles>("collect/gensui.plist"));
  trail->setName("particle");
  trail->setPosition(core.position());
}

void CollectCardView::flyAway() {
  ui("guang").setVisible(false);
  sounds().playLoopEffect(kFlightSound);
  Node& core = ui("core");
  // Ends the endless pulse, whose scaling would fight the shrinking below.
  core.stopActions();
  core.run(spin(0.5f));
  const Vec2 target = layout().fromWindow(ButtonLayer::getInstance()->homeButton().windowPosition());
  for (Node* flier : {&core, layout().child("particle")}) {
    // The trail is null if addCollectCard was not called.
    if (flier) flier->run(together({moveTo(1, target), scaleTo(1, 0.1f)}));
  }
}

}  // namespace game
