// What the farm and ranch scenes do alike: signs, upgrade mode, care events, harvests and the order of their touches.
#pragma once

#include "framework/SceneHooks.h"
#include "management/land/NongMuChangJinDuView.h"

namespace game {

class LandView : public NongMuChangJinDuView, public UpgradeListener {
 public:
  /// How far a finished care action advances the growth.
  static constexpr int kCareSeconds = 10;

  /// The scene on which a shop or a care game is open.
  template <class Scene = LandView>
  static Scene& of(const BaseView& popup) {
    return dynamic_cast<Scene&>(*popup.parent());
  }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  /// Switches upgrade mode on or off.
  void addShengJi() override;
  void addJiaSu(int id) override;
  /// The draw for a care event.
  void addShiJian();
  /// A shop has put something into the plot or pen.
  virtual void onStocked(int id) = 0;
  void addShaChongEnd(int id) { finishCare(id); }

 protected:
  struct Setting {
    const char* background;
    const char* scene;
    const char* grounds;   ///< The container of soils, pens and ponds.
    const char* contents;  ///< The container of crops or animals.
    int speedUpPrice;
    float secondsBetweenDraws;
    int achievement;  ///< Counts unlocks and upgrades.
  };

  LandView(LandManager& manager, const Setting& setting)
      : NongMuChangJinDuView(manager, setting.speedUpPrice), setting_(setting) {}

  void onRun() override;

  /// Shows the levels and signs as the records have them.
  void addXinXi();
  /// Shows a plot's or pen's marker, given how long it takes, and tells whether it is ripe.
  bool showGrowth(const Land& land, int growTime);
  /// Hides the markers, and the care requests of what is empty.
  void beginRefresh();
  /// Adds the yield to the stock and shows it above the node.
  void addShouHuo(int kind, const Node& at);
  /// Shows the bubble with one of its icons.
  static void showCareIcon(Node& bubble, int index);
  /// Plays a care clip over the ground for a second, with its sound.
  void playCareClip(int id, const std::string& clip, const std::string& sound, std::function<void()> done);
  void finishCare(int id);
  void addDiaoJin(int id);
  /// Shops and care games open on the scene itself, above the gift box.
  void openOnScene(BaseView* popup) { addSUINode(popup, 2); }

  virtual void onUpgraded() {}
  /// Whether the burst on the lock sign is due, unless it has been played.
  virtual bool deservesAnnouncement(const Land& land) const;

 private:
  virtual void refresh() = 0;
  virtual void showGround(const Land& land) = 0;
  virtual void openShop(Node& ground) = 0;
  virtual void showCareRequest(Node& bubble) = 0;
  /// `care` is the name of the bubble's icon.
  virtual void startCare(const std::string& care, int id) = 0;
  /// The scene's short tutorial, which any touch or leaving the scene ends.
  virtual bool isLessonShowing() const = 0;
  virtual void endLesson() = 0;
  virtual bool isCareEventForced() const { return false; }

  void onExit() override;
  void showLockSign(const Land& land);
  void showUpgradeSign(const Land& land);
  bool claim(const char* container, Vec2 point);
  void offerUpgrade(Node& sign);
  void offerUnlock(Sprite& sign);
  void addDengJiBuZu(int level);
  void answerCareRequest(Node& bubble);
  void countImprovement();

  Setting setting_;
};

}  // namespace game
