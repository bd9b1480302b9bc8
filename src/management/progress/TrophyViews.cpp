/*
 * Announces a newly won trophy in a popup and runs the room where won trophies are dragged into
 * place. Both views match layout nodes to trophy records by node tag. A drag passes through three
 * steps: the touch start keeps the trophy as the click node, moves shift that node, and the touch
 * end writes its position to the record.
 */
#include "management/progress/TrophyViews.h"

#include "management/progress/TrophyManager.h"
#include "services/HeadManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace game {
namespace {

/// The first trophy teaches that they can be moved.
constexpr int kHintedTrophy = 1;

TrophyManager& trophies() {
  return *TrophyManager::getInstance();
}

// Positions are stored as whole numbers, so the casts drop the fraction: a trophy left at (120.7,
// 33.2) is recorded as (120, 33).
void storePosition(const Node& trophy) {
  const Vec2 at = trophy.position();
  trophies().changeTrophyPosition(trophy.tag(), static_cast<int>(at.x), static_cast<int>(at.y));
}

}  // namespace

void TrophyOpenView::onRun() {
  loadPopup("6_open.csb");
  // Has to run before the reset below, because it picks the trophy whose tag equals the pending
  // id.
  onJiangBei();
  trophies().setNewOpenTrophy(0);
  // Stays hidden until the trophy has popped up; the sequence in onJiangBei shows it then.
  ui("guang").setVisible(false);
  ui("guang").run(spin(2));
  after(4, [this] { removeFromParent(); });
  sounds().playEffect("hecai.mp3");
}

void TrophyOpenView::onJiangBei() {
  for (Node* trophy : layout().children("jiangbei")) {
    trophy->setVisible(trophy->tag() == trophies().getNewOpenTrophy());
    if (!trophy->isVisible()) continue;
    sounds().playEffect("lingling.mp3");
    layout().addChild(create<Particles>("particle/wancheng/particle_xingxing.plist"))->setPosition(trophy->position());
    trophy->setScale(0);
    trophy->run(sequence({scaleTo(0.5f, 1, Ease::BackOut), call([this] { ui("guang").setVisible(true); }),
                          forever({scaleTo(0.5f, 1.2f, Ease::BackOut), scaleTo(0.5f, 0.8f, Ease::BackOut)})}));
  }
}

void TrophyView::onRun() {
  loadBackground("6_bj.csb");
  loadUI("6.csb");
  showOpenTrophy();
  for (Node* node : layout().children("jiangbei")) {
    const TROPHY_TYPE trophy = trophies().getTrophy(node->tag());
    if (!trophy.open) continue;
    if (trophy.isPlaced()) {
      node->setPosition({static_cast<float>(trophy.x), static_cast<float>(trophy.y)});
      continue;
    }
    // A trophy without a recorded place stays where the layout put it, and that spot is recorded
    // at once.
    storePosition(*node);
    if (trophy.id == kHintedTrophy) hands().addMoveHead(*node, director().windowSize().centre());
  }
}

void TrophyView::showOpenTrophy() {
  for (Node* trophy : layout().children("jiangbei")) {
    trophy->setVisible(trophies().getTrophy(trophy->tag()).open);
    if (trophy->tag() == trophies().getNewOpenTrophy()) particles().addChuXianParticle(*trophy);
  }
  for (Node* outline : layout().children("jiangbeihui"))
    outline->setVisible(!trophies().getTrophy(outline->tag()).open);
}

Node* TrophyView::trophyAt(Vec2 point) const {
  std::vector<Node*> frontToBack = layout().children("jiangbei");
  // Where trophies overlap, the later child is tested first.
  std::ranges::reverse(frontToBack);
  return firstHit(frontToBack, point);
}

bool TrophyView::onTouchBegan(const Touch& touch) {
  setClickNode(trophyAt(touch.location));
  if (!getClickNode()) return false;
  hands().removeMoveHead();
  return true;
}

void TrophyView::onTouchMoved(const Touch& touch) {
  Node* trophy = getClickNode();
  if (!trophy) return;
  // Both points are converted to layout space before subtracting, so the trophy follows the finger
  // even if the layout is scaled. Adding the difference keeps it from jumping to the touch point.
  trophy->setPosition(trophy->position() + layout().fromWindow(touch.location) - layout().fromWindow(touch.previous));
}

void TrophyView::onTouchEnded(const Touch& /*touch*/) {
  if (const Node* trophy = getClickNode()) storePosition(*trophy);
}

}  // namespace game
