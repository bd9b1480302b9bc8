// What the HUD can ask of whichever scene is running, without knowing its class.
#pragma once

namespace game {

/// A scene that the HUD's Next button moves on.
class NextListener {
 public:
  virtual ~NextListener() = default;
  virtual void onNext() = 0;
};

/// A scene whose upgrade mode the HUD switches on and off.
class UpgradeListener {
 public:
  virtual ~UpgradeListener() = default;
  virtual void addShengJi() = 0;
};

}  // namespace game
