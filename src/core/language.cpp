/*
 * Holds the language in force and picks it at start-up from a command-line code, then a saved
 * code, then the locale variables. Only the exact codes "ja" and "en" parse; a locale name is cut
 * at its first separator before it is judged.
 */
#include "core/language.h"

#include <cstring>

#include "media/media.h"

namespace {

Language current = Language::kJapanese;

// A locale name's language part decides: "ja_JP.UTF-8" and "ja" are Japanese, so are the plain C and
// POSIX locales (the game's own language is the fallback); "C.UTF-8" is still the C locale.
Language OfLocaleName(const char* name) {
  // n becomes the length of the language part: "ja_JP.UTF-8" stops at '_' with n = 2, and
  // "C.UTF-8" stops at '.' with n = 1.
  size_t n = 0;
  while (name[n] != '\0' && name[n] != '_' && name[n] != '.' && name[n] != '@' && name[n] != ':') ++n;
  // A '-' does not end the part, so "ja-JP" has n = 5 and passes by its third byte, while "jav" (n
  // = 3) falls through to English.
  if (n >= 2 && std::strncmp(name, "ja", 2) == 0 && (n == 2 || name[2] == '-')) return Language::kJapanese;
  if ((n == 1 && name[0] == 'C') || (n == 5 && std::strncmp(name, "POSIX", 5) == 0))
    return Language::kJapanese;
  return Language::kEnglish;
}

}  // namespace

Language CurrentLanguage() { return current; }

void SetLanguage(Language language) {
  current = language;
  SetLanguageFolder(language == Language::kEnglish ? "en" : nullptr);
}

bool ParseLanguage(const char* text, Language* out) {
  if (text == nullptr) return false;
  if (std::strcmp(text, "ja") == 0) {
    *out = Language::kJapanese;
    return true;
  }
  if (std::strcmp(text, "en") == 0) {
    *out = Language::kEnglish;
    return true;
  }
  return false;
}

const char* LanguageCode(Language language) { return language == Language::kEnglish ? "en" : "ja"; }

Language LanguageFromLocale(EnvLookup lookup) {
  static const char* const kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  if (lookup == nullptr) return Language::kJapanese;
  for (const char* variable : kVariables) {
    const char* value = lookup(variable);
    if (value != nullptr && value[0] != '\0') return OfLocaleName(value);
  }
  return Language::kJapanese;
}

Language ChooseLanguage(const char* commandLine, const char* setting, EnvLookup lookup) {
  Language chosen;
  if (ParseLanguage(commandLine, &chosen)) return chosen;
  if (ParseLanguage(setting, &chosen)) return chosen;
  return LanguageFromLocale(lookup);
}
