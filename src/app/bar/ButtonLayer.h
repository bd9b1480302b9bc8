// The corner button bar: a gear that folds out a drawer of buttons, and a Next button. The HUD does the game's
// navigation, so every scene switch hides the bar.
#pragma once

#include "engine/widgets/Menu.h"
#include "framework/Game.h"

namespace game {

class KWAppZhuAnNiuView;

class ButtonLayer : public Layer, public Singleton<ButtonLayer> {
 public:
  /// Closes the drawer and hides the bar.
  void changeScene();
  void setNextVisible(bool visible);
  /// The bar slides out of the way of a drag, and back.
  void onDropStartAction();
  void onDropEndAction();

  // The buttons. The sender is null when the call comes from code.
  void onSetOn(Node* sender);
  void onSetOff(Node* sender);
  void onHome(Node* sender);
  void onMusicOff(Node* sender);
  void onMusicOn(Node* sender);
  void onNext(Node* sender);
  void onLast(Node* sender);
  void onSave(Node* sender);
  void onCommon(Node* sender);
  void onMap(Node* sender);

  Node& homeButton() const { return *home_; }
  KWAppZhuAnNiuView& moreGamesButton() const { return *moreGames_; }

  /// A tap beside the open drawer closes it.
  bool onTouchBegan(const Touch& touch) override { return wouldClaim(touch); }
  bool wouldClaim(const Touch& /*touch*/) const override { return gearClose_->isVisible(); }
  void onTouchEnded(const Touch& /*touch*/) override { onSetOff(nullptr); }

 private:
  void init() override { onRun(); }
  void onEnter() override { listenForTouches(); }
  void onRun();

  Node* addItem(Menu& menu, const std::string& name, void (ButtonLayer::*handler)(Node*));
  void moveDrawer(bool open);
  void showSoundSwitch();
  void slideAside(float distance);
  void pop(Node& button) const;

  Menu* gearMenu_ = nullptr;
  Node* home_ = nullptr;
  Node* musicOn_ = nullptr;
  Node* musicOff_ = nullptr;
  Node* save_ = nullptr;
  Node* common_ = nullptr;
  Node* map_ = nullptr;
  Node* gearOpen_ = nullptr;
  Node* gearClose_ = nullptr;
  Menu* nextMenu_ = nullptr;
  Node* next_ = nullptr;
  Node* last_ = nullptr;
  KWAppZhuAnNiuView* moreGames_ = nullptr;
  Vec2 gearMenuHome_;
  float buttonScale_ = 1;
};

inline ButtonLayer& buttonBar() {
  return *ButtonLayer::getInstance();
}

}  // namespace game
