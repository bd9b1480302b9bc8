// A fixture for tests that go through the HUD.
#pragma once

#include "management/hud/ZhuUiView.h"
#include "support/GameTest.h"

namespace game {

class HudFixture : public GameTest {
 protected:
  /// Taps, and waits for whatever pops in or out and for the HUD to catch up.
  static void press(const Node& node) {
    tap(node);
    wait(0.6);
  }
  template <class Popup>
  static Popup& open(std::string_view button) {
    press(hud().button(button));
    return view<Popup>();
  }
  static bool hasBadge(std::string_view button) { return hud().button(button).at("tanhao").isShown(); }
  static std::string text(const BaseView& owner, std::string_view path) { return owner.ui<Label>(path).text(); }
  /// Such as "2: 18/30".
  static std::string levelGauge() {
    const Node& gauge = *hud().levelFigure().parent();
    return hud().levelFigure().text() + ": " + gauge.at<Label>("jingyan").text() + "/" +
           gauge.at<Label>("jingyan_max").text();
  }
};

}  // namespace game
