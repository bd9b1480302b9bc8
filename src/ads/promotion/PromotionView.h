// What the promotion's views share: sliding in and out, the banner that makes way, spinners and scrolling pages.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "framework/SUIView.h"

namespace game {

/// The size that the promotion's layouts are drawn for.
constexpr Size kPromotionSize{1024, 680};

/// While it slides, which an opacity of 254 marks, the view swallows every touch and ignores it.
class PromotionView : public SUIADView {
 public:
  /// What becomes of the host's banner: the last two hide it while the view is open.
  enum class Banner : std::uint8_t { Untouched, BackIfWanted, AlwaysBack };

  explicit PromotionView(Banner banner = Banner::Untouched) : banner_(banner) {}

  bool onTouchBegan(const Touch& touch) override;
  /// The whole view comes from the left, and leaves that way.
  virtual void addComeAction();
  virtual void addExitAction();

 protected:
  static constexpr float kSlideSeconds = 0.3f;
  /// How long a view waits before it looks again for what it asked of the server.
  static constexpr float kRetrySeconds = 1;

  void onEnter() override;
  void onExit() override;

  bool isSettled() const { return opacity() == 255; }
  /// Moves the view or a part of it from `fromX` to where it stands.
  void slideIn(Node& part, float fromX);
  /// Moves it to `toX`, and then removes the view.
  void slideOut(Node& part, float toX);
  /// A vertical scroll as wide as the window, named "scroll_view", to which the view hands its own touches.
  ScrollView& addPageScroll(float height, Node& page);
  /// Gives the scroll's content a height, hangs the page from its top and shows that.
  static void setPageHeight(ScrollView& scroll, Node& page, float height);

  /// Promotion art follows the language that the server is asked in, not the game's.
  static bool isChineseTag();
  /// Gives the node a turning child "loader_view", unless it has one.
  static void addSpinner(Node& parent, Vec2 position, float scale, int opacity = 255);

 private:
  Banner banner_;
  bool bannerWasVisible_ = false;
};

/// Opens a promotion popup on the scene itself, above the HUD and whatever a scene switch brings.
template <class Popup>
Popup* openOverScene() {
  constexpr int kAboveTheGame = 100;
  return director().scene()->addChild(create<Popup>(), kAboveTheGame);
}

}  // namespace game
