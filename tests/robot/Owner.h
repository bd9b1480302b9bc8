// The robot as the restaurant's owner: it serves, cooks what has run out, and grows what the cooking needs.
// All it knows of the game is what it has seen on screen, so it can take over at any moment.
#pragma once

#include <map>
#include <set>

#include "robot/Player.h"

namespace robot {

class Owner {
 public:
  /// Plays until the condition holds; it is tested between gestures. Throws `Stuck` when nobody is served for long.
  void playUntil(const std::function<bool()>& condition);
  /// The customers it has seen taking a dish from its hand.
  int served() const { return served_; }

 private:
  struct Land;
  static const Land kFarm;
  static const Land kRanch;

  void playALittle();
  void answer(Node& popup);
  void runRestaurant(const Node& scene);
  void serve(const Node& plate, const Node& customer, const Node& room);
  void fetchIngredients(const Node& shelves);
  void workOn(const Land& land, const Node& ground);
  bool improve(const Node& ground);
  void shopIn(const Land& land, const Node& shop);
  /// The first ingredient on the list that this land yields, or 0.
  int nextFrom(const Land& land) const;
  /// Goes to where there is work: something to plant, then something to harvest, then the restaurant.
  void moveOn();

  std::map<int, int> toPlant_;      ///< The list: how many plantings each ingredient still needs.
  std::set<const Land*> growing_;   ///< Where it left something growing.
  std::function<void()> onPaying_;  ///< Set while it means to confirm the next price.
  bool wantsPiggyBank_ = false;
  bool ringHadItsTurn_ = false;
  int served_ = 0;
};

/// To the game-cleared popup.
void playGame();

}  // namespace robot
