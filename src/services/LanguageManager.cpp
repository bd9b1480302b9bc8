/*
 * Resolves the chosen language to a text file and keeps its entries in a map for lookup.
 */
#include "services/LanguageManager.h"

#include <array>

#include "ads/SDKManager.h"
#include "engine/Assets.h"

namespace game {
namespace {

/// By `LANGUAGE_TYPE`, from 1.
constexpr std::array kFileStems{"zhongwen", "yingyu", "alaboyu", "putaoyayu", "xibanyayu", "yuenanyu", "yinniyu",
                                "eyu",      "fayu",   "hanyu",   "riyu",      "taiyu",     "deyu"};

}  // namespace

void LanguageManager::setCurrentLanguage(LANGUAGE_TYPE language) {
  if (language == LANGUAGE_DEVICE) {
    // The prefix test takes in regional codes such as "zh-CN".
    language = SDKManager::getInstance()->getLanguage().starts_with("zh") ? LANGUAGE_CHINESE : LANGUAGE_ENGLISH;
  }
  // LANGUAGE_DEVICE has been replaced by now, so readLanguage can subtract 1: Chinese, 1, gives
  // index 0, "zhongwen".
  language_ = language;
  readLanguage();
}

void LanguageManager::readLanguage() {
  texts_.clear();
  for (ValueMap& entry :
       assets().listOfMaps(std::string("language/language_") + kFileStems.at(language_ - 1) + ".xml")) {
    // If an id occurs twice, the first text stays.
    texts_.try_emplace(entry["id"], entry["info"]);
  }
}

std::string LanguageManager::getInfo(const std::string& key) const {
  const auto found = texts_.find(key);
  return found == texts_.end() ? "" : found->second;
}

}  // namespace game
