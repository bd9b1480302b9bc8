// Stands in for the phone app. It has no ad network, but every reward can be had.
#pragma once

#include <functional>

#include "engine/ports/Host.h"

namespace platform {

class DesktopHost : public engine::Host {
 public:
  struct Settings {
    std::string language;     ///< Such as "en-US".
    std::string country;      ///< Such as "US".
    std::string picturePath;  ///< Where a screenshot goes.
    std::function<void(const std::string& url)> openLink;
  };

  explicit DesktopHost(Settings settings) : settings_(std::move(settings)) {}

  /// Tells the launched game that there is no app-open ad, and that a rewarded video is ready.
  void reportStart();
  /// Shows a card over the game until it is closed.
  static void showNotice(const std::string& text);

  std::optional<std::string> call(const std::string& className, const std::string& method, const std::string& signature,
                                  const std::string& argument) override;
  /// The answers to the methods that only ask; "" for every other method.
  std::string answer(const std::string& method) const;

 private:
  Settings settings_;
};

}  // namespace platform
