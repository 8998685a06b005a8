// Choosing the language: --lang over the setting over the locale; the locale variables in their order.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "core/language.h"
#include "core/words.h"

namespace {

// The environment a case runs in: the lookup reads this table.
std::map<std::string, std::string> environment;
const char* Lookup(const char* name) {
  const auto it = environment.find(name);
  return it != environment.end() ? it->second.c_str() : nullptr;
}

constexpr Language ja = Language::kJapanese;
constexpr Language en = Language::kEnglish;

TEST(Language, FromTheLocale) {
  struct Case {
    std::map<std::string, std::string> env;
    Language expected;
  };
  const Case cases[] = {
      {{{"LANG", "ja_JP.UTF-8"}}, ja},
      {{{"LANG", "en_US.UTF-8"}}, en},
      {{{"LANG", "de_DE.UTF-8"}}, en},
      {{{"LANG", "C"}}, ja},
      {{{"LANG", "C.UTF-8"}}, ja},
      {{{"LANG", "POSIX"}}, ja},
      {{}, ja},              // nothing set
      {{{"LANG", ""}}, ja},  // set but empty counts as not set
      {{{"LANG", "ja"}}, ja},
      {{{"LANG", "jv_ID.UTF-8"}}, en},  // Javanese is not Japanese
      {{{"LANG", "ja_JP.eucJP@euro"}}, ja},
      // The first variable that is set decides: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
      {{{"LANGUAGE", "en_GB:ja"}, {"LC_ALL", "ja_JP.UTF-8"}}, en},
      {{{"LANGUAGE", "ja:en"}, {"LANG", "en_US.UTF-8"}}, ja},
      {{{"LANGUAGE", ""}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, en},
      {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, ja},
      {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, ja},
      {{{"LC_CTYPE", "en_US.UTF-8"}}, ja},  // only the four variables are asked
  };
  for (const Case& c : cases) {
    environment = c.env;
    std::string shown;
    for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
    EXPECT_EQ(LanguageFromLocale(Lookup), c.expected) << shown;
  }
  EXPECT_EQ(LanguageFromLocale(nullptr), ja);
}

TEST(Language, CommandLineOverSettingOverLocale) {
  struct Case {
    const char* commandLine;
    const char* setting;
    const char* lang;  // LANG; nullptr: unset
    Language expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, "en_US.UTF-8", en},  // no setting yet: the locale
      {nullptr, nullptr, "ja_JP.UTF-8", ja}, {nullptr, nullptr, nullptr, ja},
      {nullptr, "ja", "en_US.UTF-8", ja},  // the setting overrides the locale
      {nullptr, "en", "ja_JP.UTF-8", en},    {nullptr, "en", "C", en},
      {"ja", "en", "en_US.UTF-8", ja},  // --lang over both
      {"en", "ja", "ja_JP.UTF-8", en},       {"en", nullptr, "POSIX", en},
      {nullptr, "fr", "ja_JP.UTF-8", ja},  // a setting it cannot read is passed over
      {nullptr, "", "de_DE.UTF-8", en},      {nullptr, "EN", "ja_JP.UTF-8", ja},
  };
  for (const Case& c : cases) {
    environment.clear();
    if (c.lang) environment["LANG"] = c.lang;
    EXPECT_EQ(ChooseLanguage(c.commandLine, c.setting, Lookup), c.expected)
        << (c.commandLine ? c.commandLine : "-") << " " << (c.setting ? c.setting : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

TEST(Language, ParsesOnlyItsTwoCodes) {
  Language out = en;
  EXPECT_TRUE(ParseLanguage("ja", &out));
  EXPECT_EQ(out, ja);
  EXPECT_TRUE(ParseLanguage("en", &out));
  EXPECT_EQ(out, en);
  for (const char* bad : {"", "jp", "english", "ja_JP", "en "}) EXPECT_FALSE(ParseLanguage(bad, &out));
  EXPECT_FALSE(ParseLanguage(nullptr, &out));
  EXPECT_STREQ(LanguageCode(ja), "ja");
  EXPECT_STREQ(LanguageCode(en), "en");
}

TEST(Words, EveryWordInBothLanguagesAndTheEnglishHasNoJapanese) {
  for (int i = 0; i < static_cast<int>(Word::kCount); ++i) {
    const char* japanese = Words(static_cast<Word>(i), ja);
    const char* english = Words(static_cast<Word>(i), en);
    EXPECT_GT(std::strlen(japanese), 0u) << i;
    EXPECT_GT(std::strlen(english), 0u) << i;
    EXPECT_STRNE(japanese, english) << i;
    for (const char* c = english; *c; ++c) EXPECT_LT(static_cast<unsigned char>(*c), 0x80u) << english;
  }
  EXPECT_STREQ(Words(Word::kWindowTitle, ja), "ポラリム体験版");
  EXPECT_STREQ(Words(Word::kSettingsTitle, ja), "その他の設定");
  EXPECT_STREQ(Words(Word::kCount, en), "");
}

// The conversions of a format word, in order ("%s%d").
std::string Conversions(const char* format) {
  std::string found;
  for (const char* c = format; *c; ++c) {
    if (*c != '%') continue;
    while (*++c != '\0' && std::strchr("0123456789-+ #.", *c)) {
    }
    if (*c == '\0') break;
    found += '%';
    found += *c;
  }
  return found;
}

TEST(Words, FormatWordsTakeTheSameValuesInBothLanguagesAndNoOtherWordIsAFormat) {
  for (int i = 0; i < static_cast<int>(Word::kCount); ++i) {
    const Word word = static_cast<Word>(i);
    const std::string japanese = Conversions(Words(word, ja)), english = Conversions(Words(word, en));
    EXPECT_EQ(japanese, english) << Words(word, en);
    if (word == Word::kSettingsKeyTaken)
      EXPECT_EQ(english, "%s%s");
    else if (word == Word::kPadButton)
      EXPECT_EQ(english, "%d%d%s");
    else
      EXPECT_EQ(english, "") << Words(word, en);
  }
}

}  // namespace
