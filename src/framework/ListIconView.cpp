/*
 * Builds a cell's content from a background, one or more pictures or a pair of nodes, and marks it
 * when selected. Child names carry the state: other methods find the picture, background and
 * marker by them.
 */
#include "framework/ListIconView.h"

#include "ads/RewardVideoManager.h"

namespace game {

void ListIconView::addBgFile(const std::string& file) {
  Sprite* background = addChild(create<Sprite>(file));
  background->setName("icon_bg");
  setAnchor({0.5f, 0.5f});
  setSize(background->size());
  background->setPosition(size().centre());
}

void ListIconView::addFile(const std::string& file, float scale) {
  constexpr float kCellPerPicture = 1.28f;
  fileName_ = file;
  // Checked before the new picture is added. Only the first picture without a background sets the
  // size: 100 wide at scale 0.5 gives a cell 64 wide. Later ones are centred in the existing size.
  const bool isFirst = !child("icon") && !child("icon_bg");
  Sprite* picture = addChild(create<Sprite>(file));
  if (isFirst) {
    setAnchor({0.5f, 0.5f});
    picture->setName("icon");
    setSize({picture->size().width * kCellPerPicture * scale, picture->size().height * kCellPerPicture * scale});
  }
  picture->setScale(scale);
  picture->setPosition(size().centre());
  RewardVideoManager::getInstance()->addIconLock(*this);
}

void ListIconView::addMoreNode(Node* first, Node* second, float width, float height) {
  setAnchor({0.5f, 0.5f});
  setSize({width, height});
  addChild(first)->setName("icon1");
  first->setPosition(size().at({0.25f, 0.5f}));
  addChild(second)->setName("icon2");
  second->setPosition(size().at({0.75f, 0.5f}));
}

void ListIconView::setIconContentSize(float width, float height) {
  setSize({width, height});
  for (Node* node : children()) node->setPosition(size().centre());
}

void ListIconView::onClickEffect(bool selected) {
  // The old marker goes first, so selecting twice never stacks two.
  removeChild("list_yes");
  if (!selected || (marker_ != kTurningGlow && marker_ != kMarkerBelow)) return;
  const bool glows = marker_ == kTurningGlow;
  Sprite* marker = addChild(create<Sprite>(glows ? "list_yes_1.png" : "list_yes_2.png"), -1);
  marker->setName("list_yes");
  marker->setAnchor({0.5f, glows ? 0.5f : 0});
  // The anchor doubles as the position: the glow sits at the centre, the other marker on the
  // middle of the bottom edge.
  marker->setPosition(size().at(marker->anchor()));
  if (glows) marker->run(spin(4));
}

}  // namespace game
