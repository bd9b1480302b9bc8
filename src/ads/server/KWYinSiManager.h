// The privacy policy: fetched from the ad server as HTML and kept as plain text for the run.
#pragma once

#include "ads/server/AdServer.h"

namespace game {

class KWYinSiManager : public Singleton<KWYinSiManager> {
 public:
  /// The text, or "" while there is none; it is then asked for, unless it is on its way.
  std::string getYinSiInfo();
  void clearYinSi() { yinSiText_.clear(); }
  void onLoadYinSiHttp();

  /// Keeps the HTML as text, with a line feed after each paragraph and for each line break.
  void decodeNeiRong(const std::string& html);
  /// Splits a text. An empty last piece is dropped, unless it is the only one.
  static std::vector<std::string> decodeNeiRongQie(const std::string& text, const std::string& separator);
  /// Removes a line's tags and turns each entity into a blank.
  static std::string decodeNeiRongQu(const std::string& line);

 private:
  void onResponseCallback_Load(const HttpResponse& response);

  bool loadIdle_ = true;
  std::string yinSiText_;
};

}  // namespace game
