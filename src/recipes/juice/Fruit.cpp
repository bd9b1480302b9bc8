/*
 * Keeps one table row for each juice and finds the row of the dish being cooked, so that the
 * stages can share their code.
 */
#include "recipes/juice/Fruit.h"

#include "management/restaurant/CaiManager.h"
#include "recipes/juice/MiniGames.h"

namespace game {
namespace {

// Gives every mini-game the same function type, returning the base pointer, so that the table can
// store it.
template <class View>
MiniGameView* make() {
  return create<View>();
}

constexpr Fruit kFruits[] = {
    {8, "pingguo", make<GuoZhiPingGuoView>, {0.42f, 0.69f}},
    {9, "chongzi", make<GuoZhiChongZiView>, {0.42f, 0.69f}},
    {10, "caomei", make<GuoZhiCaoMeiView>, {0.42f, 0.69f}},
    {11, "putao", make<GuoZhiPuTaoView>, {0.59f, 0.28f}},
};

}  // namespace

Fruit Fruit::chosen() {
  const Fruit* fruit = std::ranges::find(kFruits, dishes().getZhiZuoCai(), &Fruit::dish);
  // A dish outside the table gives a default Fruit, whose dish is 0 and whose makeMiniGame is
  // null.
  return fruit == std::end(kFruits) ? Fruit{} : *fruit;
}

void Fruit::showAloneIn(const Node& parent) const {
  for (Node* child : parent.children()) child->setVisible(child->name() == name);
}

}  // namespace game
