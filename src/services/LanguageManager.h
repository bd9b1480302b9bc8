// The current language and its texts. The choice is not saved: every launch starts from the device's.
#pragma once

#include <map>

#include "framework/Game.h"

namespace game {

enum LANGUAGE_TYPE : std::uint8_t {
  LANGUAGE_DEVICE,  ///< Only as an argument: Chinese on a Chinese device, else English.
  LANGUAGE_CHINESE,
  LANGUAGE_ENGLISH,
  LANGUAGE_ARABIC,
  LANGUAGE_PORTUGUESE,
  LANGUAGE_SPANISH,
  LANGUAGE_VIETNAMESE,
  LANGUAGE_INDONESIAN,
  LANGUAGE_RUSSIAN,
  LANGUAGE_FRENCH,
  LANGUAGE_KOREAN,
  LANGUAGE_JAPANESE,
  LANGUAGE_THAI,
  LANGUAGE_GERMAN,
};

class LanguageManager : public Singleton<LanguageManager> {
 public:
  LanguageManager() { setCurrentLanguage(LANGUAGE_DEVICE); }

  LANGUAGE_TYPE getCurrentLanguage() const { return language_; }
  void setCurrentLanguage(LANGUAGE_TYPE language);
  void readLanguage();
  /// The text of a key, or "" when there is none.
  std::string getInfo(const std::string& key) const;

  /// A language was picked, and the next scene switch has yet to tell the views that outlive scenes.
  bool getIsXiuGai() const { return changed_; }
  void setIsXiuGai(bool changed) { changed_ = changed; }

 private:
  LANGUAGE_TYPE language_ = LANGUAGE_ENGLISH;
  std::map<std::string, std::string> texts_;
  bool changed_ = false;
};

inline bool isChinese() {
  return LanguageManager::getInstance()->getCurrentLanguage() == LANGUAGE_CHINESE;
}

inline std::string translate(const std::string& key) {
  return LanguageManager::getInstance()->getInfo(key);
}

/// Layouts carry the Chinese art; every other language gets the English picture.
inline void useEnglishArt(Sprite& sprite, const std::string& file) {
  if (!isChinese()) sprite.setImage(file);
}

}  // namespace game
