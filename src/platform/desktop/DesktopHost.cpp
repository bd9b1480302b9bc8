/*
 * Answers the game's calls to its host by method name, without an ad network behind them. Notices
 * and the pretended video are cards laid over the current scene. Results go back as named native
 * callbacks, which reportSoon puts off until the scene's next timer run. A video ends in one of
 * two ways, closed by the player or played out, and each reports its own callback before
 * announcing that another video is ready.
 */
#include "platform/desktop/DesktopHost.h"

#include <limits>

#include "ads/NativeCallbacks.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/input/Layer.h"
#include "engine/layout/Layout.h"
#include "engine/ports/Http.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"

namespace platform {
namespace {

using namespace engine;

constexpr float kVideoSeconds = 3;

/// What the host shows in front of the game. It takes every touch.
class HostCard : public Layer {
 public:
  // The smaller ratio makes the whole layout fit, and the veil is enlarged by the rest so that it
  // covers the window. A 600 x 400 layout in a 1200 x 600 window has ratios 2 and 1.5: the layout
  // is scaled by 1.5 and the veil by a further 2 / 1.5, so a veil of the layout's size spans 1200
  // x 800.
  HostCard(const std::string& file, std::function<void()> onClose) : onClose_(std::move(onClose)) {
    listenForTouches(std::numeric_limits<int>::min());
    setName("host_card");
    layout_ = addChild(loadLayout(file));
    if (!layout_) return;
    const Size window = director().windowSize();
    const Vec2 ratio{window.width / layout_->size().width, window.height / layout_->size().height};
    layout_->setAnchor({0.5f, 0.5f});
    layout_->setPosition(window.centre());
    layout_->setScale(std::min(ratio.x, ratio.y));
    Node& veil = layout_->at("veil");
    veil.setScale(veil.scale() * (std::max(ratio.x, ratio.y) / layout_->scale().x));
  }

  /// Null when the card's layout is missing; the first touch then closes it.
  Node* layout() const { return layout_; }

  bool onTouchBegan(const Touch& /*touch*/) override { return true; }

  void onTouchEnded(const Touch& touch) override {
    // What counts is where the touch began, not where it was lifted.
    if (layout_ && !layout_->at("close").windowBox().contains(touch.start)) return;
    removeFromParent();
    if (onClose_) onClose_();
  }

 private:
  Node* layout_;
  std::function<void()> onClose_;
};

HostCard& showCard(const std::string& file, std::function<void()> onClose = nullptr) {
  return *director().scene()->addChild(create<HostCard>(file, std::move(onClose)), std::numeric_limits<int>::max());
}

/// A real host answers in a later frame, never from inside the game's call.
void reportSoon(const char* callback) {
  // Only the pointer is kept, so the name must outlive the call; the callers here pass string
  // literals.
  director().scene()->after(0, [callback] { game::runNativeCallback(callback); });
}

void closeVideo(const char* callback) {
  reportSoon(callback);
  reportSoon("onRewardVideoSuccess");
}

// The player's closing goes through the card's onClose. When the time runs out, removeSelf takes
// the card away without calling onClose, so just one of the two outcomes is reported. The card may
// be captured by reference because the tween runs on the card itself.
void showVideo() {
  HostCard& card = showCard("host/video.csb", [] { closeVideo("onRewardVideoClose"); });
  const auto showProgress = [&card](float t) {
    if (card.layout()) card.layout()->at<LoadingBar>("bar").setPercent(100 * t);
  };
  // Empties the bar before the tween's first step.
  showProgress(0);
  card.run(sequence(
      {tween(kVideoSeconds, showProgress), call([] { closeVideo("onRewardVideoCloseComplete"); }), removeSelf()}));
}

}  // namespace

void DesktopHost::reportStart() {
  reportSoon("onOpenFail");
  reportSoon("onRewardVideoSuccess");
}

void DesktopHost::showNotice(const std::string& text) {
  if (Node* layout = showCard("host/notice.csb").layout()) layout->at<Label>("text").setText(text);
}

std::string DesktopHost::answer(const std::string& method) const {
  if (method == "getLanguage") return settings_.language;
  if (method == "getCountry") return settings_.country;
  if (method == "getSDPictures") return settings_.picturePath;
  return method == "getBannerWidth" || method == "getBannerHeight" ? "0" : "";
}

// The method's name alone selects the action; the class and the signature are ignored. An action
// also ends in answer(), which gives "" for it, so the result always holds a string.
std::optional<std::string> DesktopHost::call(const std::string& /*className*/, const std::string& method,
                                             const std::string& /*signature*/, const std::string& argument) {
  if (method == "showRewardVideo") {
    showVideo();
  } else if (method == "addRewardVideo") {
    reportSoon("onRewardVideoSuccess");
  } else if (method == "showOpen") {
    reportSoon("onOpenEnd");
  } else if (method == "onCommon" || method == "showCommon") {
    showNotice("Thank you for playing Zestmoor! If you like it, tell a friend.");
  } else if (method == "onYinSiZhengCe") {
    showNotice("Zestmoor keeps your progress on this computer. It sends nothing unless it is given an ad server.");
  } else if (method == "savePrintScreen" || method == "sendEmailPrintScreen") {
    showNotice("The picture is in " + settings_.picturePath);
  } else if (method == "onOpenOther" && isWebAddress(argument)) {
    // Calling an empty std::function would throw, so a host without openLink ignores the request.
    if (settings_.openLink) settings_.openLink(argument);
  }
  return answer(method);
}

}  // namespace platform
