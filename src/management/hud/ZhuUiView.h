// The HUD, which stays over every scene: level, gold, piggy bank, the ways to other places, and the Next button.
#pragma once

#include "engine/widgets/Label.h"
#include "framework/BaseView.h"

namespace game {

/// It holds no game state: twice a second it reads its figures and badges from the managers.
class ZhuUiView : public BaseView {
 public:
  /// Shows the panels and buttons that belong to the current scene.
  void changeScene();
  void changeLanguage();
  /// A cooking stage shows the Next button when it is finished.
  void addNextVisible(bool visible);
  /// Rings the tasks or the achievements button if the tutorial stands there.
  void addXinShou();

  /// A button by its name, whichever panel it is on.
  Node& button(std::string_view name) const;
  Label& levelFigure() const { return top_->at<Label>("xinxi/dengji/num"); }
  Label& goldFigure() const { return top_->at<Label>("xinxi/jinbi/num"); }
  Node& piggyBank() const { return button("cunqianguan"); }

 private:
  void onRun() override;
  void addButtons();
  void setUpgradeMode(bool on);

  void changeXinXi();
  void changeCunQianGuan();
  /// The exclamation badges.
  void addTanHaoInit();
  void addTanHao();
  Node& badge(std::string_view buttonName) const { return button(buttonName).at("tanhao"); }

  Node* top_ = nullptr;
  Node* left_ = nullptr;
  Node* right_ = nullptr;
  Node* next_ = nullptr;
  Node* corner_ = nullptr;
};

/// The running game's HUD.
ZhuUiView& hud();

}  // namespace game
