/*
 * Checks the translations themselves and how they are painted. Each test sets the current
 * language, fetches words with translate() and has the painter inspect them without a window. The
 * engine is started but the game is not launched, as words and fonts are enough.
 */
#include "platform/desktop/PangoTextPainter.h"
#include "services/LanguageManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using Languages = GameTest;
using platform::PangoTextPainter;

std::vector<std::string> everyKey() {
  std::vector<std::string> keys{"tongguan"};
  for (const auto& [stem, count] : {std::pair{"xinshou", 12}, {"renwu", 10}, {"chengjiu", 24}}) {
    for (int n = 1; n <= count; ++n) keys.push_back(stem + std::to_string(n));
  }
  // The numbering has a gap at 7, which leaves 1 + 11 + 10 + 24 = 46 keys.
  std::erase(keys, "xinshou7");
  return keys;
}

TEST_F(Languages, EachHasItsOwnWordsForEveryKeyAndAGlyphForEveryLetter) {
  startEngine();
  std::map<std::string, std::set<std::string>> wordings;
  // Relies on the languages being numbered without gaps from Chinese to German.
  for (int language = LANGUAGE_CHINESE; language <= LANGUAGE_GERMAN; ++language) {
    LanguageManager::getInstance()->setCurrentLanguage(static_cast<LANGUAGE_TYPE>(language));
    for (const std::string& key : everyKey()) {
      const std::string text = translate(key);
      SCOPED_TRACE(key + " in language " + std::to_string(language) + ": " + text);
      EXPECT_FALSE(text.empty());
      EXPECT_TRUE(wordings[key].insert(text).second) << "another language says the very same";
      EXPECT_EQ(PangoTextPainter::inspect(text, {}).missingGlyphs, 0);
    }
  }
  // A private use character, for which fonts normally have no glyph.
  EXPECT_GT(PangoTextPainter::inspect("\U000F0000", {}).missingGlyphs, 0) << "the check itself is blind";
}

TEST_F(Languages, ScriptsWithoutSpacesOrWrittenFromTheRightWrapInABox) {
  startEngine();
  const TextStyle box{.fontSize = 26, .box = {220, 400}};
  for (const LANGUAGE_TYPE language : {LANGUAGE_ARABIC, LANGUAGE_THAI, LANGUAGE_CHINESE}) {
    LanguageManager::getInstance()->setCurrentLanguage(language);
    const PangoTextPainter::Report report = PangoTextPainter::inspect(translate("tongguan"), box);
    EXPECT_GT(report.lines, 2) << language;
    EXPECT_TRUE(report.fits) << language;
    // An unchanged size shows that the text fits by wrapping and not by shrinking.
    EXPECT_EQ(report.fontSize, box.fontSize) << language;
  }
}

}  // namespace
}  // namespace game
