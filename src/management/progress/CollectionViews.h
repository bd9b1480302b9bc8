// The card album, and the celebration of a new card.
#pragma once

#include "framework/SUIView.h"

namespace game {

/// A tap on an owned card enlarges it; the next tap, anywhere, puts it back.
class CollectionView : public SUIView {
 public:
  bool onTouchBegan(const Touch& touch) override;

 private:
  void onRun() override;
  void addCardButton(Sprite& card);
  void enlarge(Sprite& card);
  void putBack(Sprite& card);
  Node* enlarged() const { return layout().child("selectView"); }
};

/// Shows the card for four seconds, then sends it flying to the home button and leaves.
class CollectCardView : public BaseView {
 public:
  /// Call it right after creating the view.
  void addCollectCard(int id);

 private:
  void onRun() override;
  void flyAway();
};

}  // namespace game
