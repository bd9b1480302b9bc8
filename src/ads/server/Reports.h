// The two senders that only tell the ad server something and never read its answer.
#pragma once

#include "ads/server/AdServer.h"

namespace game {

/// Reports the game's start.
class KWCheckManager : public Singleton<KWCheckManager> {
 public:
  void onCheckHttp();

 private:
  void onResponseCallback_Check(const HttpResponse& /*response*/) {}
};

/// Reports a tap on the rate-us button.
class KWRateUsManager : public Singleton<KWRateUsManager> {
 public:
  void onClickRateUsHttp();

 private:
  void onResponseCallback_Click(const HttpResponse& /*response*/) {}
};

}  // namespace game
