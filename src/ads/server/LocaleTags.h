// The device's language and country in the words that the ad server knows.
#pragma once

#include <string>
#include <string_view>

namespace game {

constexpr const char* kChineseTag = "zh-CN";
constexpr const char* kEnglishTag = "en-US";

/// "de" gives "de-DE"; a language that the server does not know gives English.
std::string languageTagFor(std::string_view deviceLanguage);
/// "AT" gives "de-AT"; a country that the server does not know gives "other".
std::string countryTagFor(std::string_view deviceCountry);

}  // namespace game
