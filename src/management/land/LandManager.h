// The rules that the farm's plots and the ranch's pens share. Growth is arithmetic on the wall clock, so it goes on
// while the game is closed.
#pragma once

#include <vector>

namespace game {

/// A plot or a pen.
struct Land {
  static constexpr int kTopLevel = 3;

  int id = 0;  ///< 1 to 6; also the tag of its nodes in the layout.

  // Built in. Prices are gold.
  int shengJiJiaGe1 = 0;  ///< The upgrade to level 2.
  int shengJiJiaGe2 = 0;  ///< The upgrade to level 3.
  int jieSuoDengJi = 0;   ///< The player level from which it can be unlocked.
  int jieSuoJiaGe = 0;

  // Saved.
  int dengJi = 1;
  bool isOpen = false;
  bool isOpenEffect = false;  ///< The burst that announces its lock has been played.
  int kind = 0;               ///< The crop or animal; 0 while empty.
  int since = 0;              ///< The wall-clock second at which that began to grow.
  int shiJian = 0;            ///< How many care events it has had.

  bool isShouHuo = false;  ///< Ripe, as last seen by the scene.

  /// The level whose pictures it has. One that does not exist looks, as it grows, like the first.
  int shownLevel() const { return dengJi >= 1 && dengJi <= kTopLevel ? dengJi : 1; }
  /// Seconds from planting to harvest at this level.
  int growTime() const { return dengJi == 3 ? 20 : dengJi == 2 ? 40 : 60; }
  /// Seconds grown so far; less than 0 if the clock was set back.
  int elapsed() const;
  int secondsLeft() const { return growTime() - elapsed(); }
  bool isGrowing() const { return isOpen && kind != 0; }
  bool canUpgrade() const { return isOpen && dengJi < kTopLevel; }
  int upgradePrice() const { return dengJi == 1 ? shengJiJiaGe1 : shengJiJiaGe2; }
  /// Whether a care event may still come: at most two, and none in the last 10 s.
  bool canNeedCare() const { return isOpen && kind >= 1 && shiJian <= 1 && secondsLeft() > 10; }
};

/// A kind of crop or animal.
struct Produce {
  int ingredient;
  int price;        ///< Gold.
  const char* art;  ///< The stem of its pictures' or its clip's file name.
};

/// Every change but the ripe flag is saved at once. Changing an unknown id does nothing.
class LandManager {
 public:
  virtual ~LandManager() = default;

  const std::vector<Land>& lands() const { return lands_; }
  /// For the saved state alone.
  std::vector<Land>& records() { return lands_; }
  /// An unknown id gives the last one.
  Land land(int id) const;
  /// An unknown kind costs nothing and has no art.
  virtual Produce produce(int kind) const = 0;
  /// The kind whose art it has. An unknown one looks like what it will yield.
  int shownKind(int kind) const;

  // What the HUD's badges ask.
  bool hasFinishedGrowing() const;
  bool hasUpgradeFor(int gold) const;

  void open(int id);
  void markAnnounced(int id);
  void upgrade(int id);
  /// Kind 0 empties it.
  void setKind(int id, int kind, int since);
  void advanceGrowth(int id, int seconds);
  void countCareEvent(int id);
  void markRipe(int id);

 private:
  virtual void save() = 0;
  template <class Change>
  void change(int id, Change apply);

  std::vector<Land> lands_;
};

}  // namespace game
