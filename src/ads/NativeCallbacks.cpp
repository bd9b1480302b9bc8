/*
 * Turns a name reported by the host into a call on the SDKManager singleton, by a linear search of
 * a constant table.
 */
#include "ads/NativeCallbacks.h"

#include "ads/SDKManager.h"

namespace game {
namespace {

struct NativeCallback {
  std::string_view name;
  void (*run)(SDKManager& bridge);
};

// Both close reports end in the same method and differ only in the flag. The lambdas capture
// nothing, so they convert to the plain function pointers that the table holds.
constexpr NativeCallback kCallbacks[] = {
    {"onRewardVideoClose", [](SDKManager& bridge) { bridge.onRewardVideoClose(false); }},
    {"onRewardVideoCloseComplete", [](SDKManager& bridge) { bridge.onRewardVideoClose(true); }},
    {"onRewardVideoSuccess", [](SDKManager& bridge) { bridge.onRewardVideoSuccess(); }},
    {"onBannerSuccess", [](SDKManager& bridge) { bridge.onBannerSuccess(); }},
    {"onOpenSuccess", [](SDKManager& bridge) { bridge.onOpenSuccess(); }},
    {"onOpenFail", [](SDKManager& bridge) { bridge.onOpenFail(); }},
    {"onOpenEnd", [](SDKManager& bridge) { bridge.onOpenEnd(); }},
};

}  // namespace

bool runNativeCallback(std::string_view name) {
  // No match yields the end pointer, which must be tested before the row is used.
  const NativeCallback* callback = std::ranges::find(kCallbacks, name, &NativeCallback::name);
  if (callback == std::end(kCallbacks)) return false;
  callback->run(*SDKManager::getInstance());
  return true;
}

}  // namespace game
