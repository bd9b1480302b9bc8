/*
 * Two constant tables turn the device's codes into tags: a language is matched by its beginning, a
 * country by its whole code. Both functions scan from the top and return at the first hit, so the
 * order of the rows is part of the result. Neither function keeps state or fails; what no row fits
 * gets a fixed answer after the loop.
 */
#include "ads/server/LocaleTags.h"

namespace game {
namespace {

// A longer prefix has to stand before a shorter one that it begins with: "zh-Hant-TW" gives
// "zh-TW" only because "zh-Hant" is tried before "zh", which would give "zh-CN".
struct LanguageRow {
  std::string_view prefix;
  const char* tag;
};

/// The first row that fits counts.
constexpr LanguageRow kLanguages[] = {
    {"zh-Hant", "zh-TW"}, {"pt-BR", "pt-BR"}, {"pt-PT", "pt-PT"}, {"zh", "zh-CN"}, {"en", "en-US"},
    {"ar", "ar-SA"},      {"fa", "fa-IR"},    {"fr", "fr-FR"},    {"de", "de-DE"}, {"it", "it-IT"},
    {"ja", "ja-JP"},      {"ko", "ko-KR"},    {"ro", "ro-RO"},    {"es", "es-ES"}, {"th", "th-TH"},
    {"tr", "tr-TR"},      {"ur", "ur-PK"},    {"vi", "vi-VN"},    {"IN", "IN"},    {"RU", "RU"},
};

// The codes are two letters each with one blank between them, so each starts at a multiple of 3.
struct CountryRow {
  const char* prefix;  ///< What goes before the code in the tag.
  std::string_view codes;
};

// clang-format off
constexpr CountryRow kCountries[] = {
    {"zh-", "CN TW HK MO"},
    {"ar-", "DZ BH EG IQ JO KW LB LY MA OM QA SA TN AE YE"},
    {"en-", "AU BZ CB IE JM NZ PH TT GB US ZW"},
    {"es-", "AR BO CL CO CR DO EC SV GT HN MX NI PA PY PE PR ES UY VE"},
    {"de-", "AT DE LI"}, {"fr-", "FR MC"}, {"ms-", "BN MY"}, {"pt-", "BR PT"},
    {"sq-", "AL"}, {"hy-", "AM"}, {"be-", "BY"}, {"bg-", "BG"}, {"bn-", "BD"}, {"hr-", "HR"}, {"cs-", "CZ"},
    {"da-", "DK"}, {"div-", "MV"}, {"nl-", "NL"}, {"et-", "EE"}, {"fo-", "FO"}, {"fa-", "IR"}, {"ka-", "GE"},
    {"el-", "GR"}, {"he-", "IL"}, {"hu-", "HU"}, {"is-", "IS"}, {"id-", "ID"}, {"it-", "IT"}, {"ja-", "JP"},
    {"ko-", "KR"}, {"lv-", "LV"}, {"lt-", "LT"}, {"mk-", "MK"}, {"mn-", "MN"}, {"pl-", "PL"}, {"ro-", "RO"},
    {"sk-", "SK"}, {"sl-", "SI"}, {"sw-", "KE"}, {"sv-", "SE"}, {"th-", "TH"}, {"tr-", "TR"}, {"uk-", "UA"},
    {"ur-", "PK"}, {"uz-", "UZ"}, {"vi-", "VN"},
    {"fa_", "AF"},  // The server spells this one with an underscore.
    {"", "SG IN ZA SY BE CA FI LU CH KZ NO RU"},
};
// clang-format on

}  // namespace

std::string languageTagFor(std::string_view deviceLanguage) {
  for (const LanguageRow& row : kLanguages) {
    if (deviceLanguage.starts_with(row.prefix)) return row.tag;
  }
  return kEnglishTag;
}

std::string countryTagFor(std::string_view deviceCountry) {
  for (const CountryRow& row : kCountries) {
    // In "CN TW HK MO" the steps are 0, 3, 6 and 9; "TW" is found at 3 and gives "zh-TW". The
    // empty prefix gives the bare code, as "SG" for "SG".
    for (std::size_t at = 0; at < row.codes.size(); at += 3) {
      if (row.codes.substr(at, 2) == deviceCountry) return row.prefix + std::string(deviceCountry);
    }
  }
  return "other";
}

}  // namespace game
