// The language the player reads: Japanese (the game as it always was) or English. It is chosen once at
// start-up, before anything is loaded, from --lang, the player's setting or the system locale; the media
// layer then reads pictures and scripts from the language's folder (dat/lang/en/...) where it has them.
#pragma once

enum class Language { kJapanese, kEnglish };

// The language in force; Japanese until SetLanguage says otherwise.
Language CurrentLanguage();
// Makes `language` the one in force and points the file lookup at its folder. Call it before boot
// loading: pictures already loaded stay in the language they were loaded in.
void SetLanguage(Language language);

// "ja" or "en" (as on the command line and in the settings file); false for anything else.
bool ParseLanguage(const char* text, Language* out);
// "ja" or "en".
const char* LanguageCode(Language language);

// The language of a locale setting: LANGUAGE, LC_ALL, LC_MESSAGES and LANG are asked in that order and
// the first that is set and not empty decides: Japanese for ja..., C and POSIX, English for any other.
// None set is Japanese. `lookup` reads a variable (getenv, or a table in tests); it may return nullptr.
using EnvLookup = const char* (*)(const char* name);
Language LanguageFromLocale(EnvLookup lookup);

// The start-up choice: --lang wins, then the saved setting, then the locale. Either text may be nullptr
// (not given); one that is not "ja" or "en" is passed over as if not given.
Language ChooseLanguage(const char* commandLine, const char* setting, EnvLookup lookup);
