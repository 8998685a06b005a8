// Every word the game's code draws or shows itself (the pictures carry their own words), in both
// languages, from one table.
#pragma once

#include "core/language.h"

enum class Word {
  kStartupQuestion,  // the start-up question: full screen?
  kStartupCaption,
  kYes,
  kNo,
  kWindowTitle,
  kMapReadError,  // a block map that cannot be read
  kErrorCaption,
  kPauseTitle,
  kPauseResume,
  kPauseToTitle,
  kPauseQuit,
  // The settings screen
  kSettingsTitle,
  kSettingsPadColumn,
  kSettingsFullScreen,
  kSettingsMusic,
  kSettingsEffects,
  kSettingsPauseOnFocusLoss,
  kSettingsLanguage,
  kSettingsRestoreKeys,
  kSettingsBack,
  kSettingsOn,
  kSettingsOff,
  kSettingsSoundOn,
  kSettingsSoundMuted,
  kSettingsKeyLabel,  // before a button's name on its key item
  kSettingsPressAKey,
  kSettingsKeysRestored,
  kSettingsKeyChangeCancelled,
  kSettingsKeyTaken,  // a format: the key's name, then the button using it
  kSettingsHint,
  kButtonDown,  // the nine buttons, in their order
  kButtonLeft,
  kButtonRight,
  kButtonUp,
  kButtonAttack,
  kButtonJump,
  kButtonAnchor,
  kButtonStart,
  kButtonBomb,
  kPadDown,  // the joypad's directions and the words of its buttons
  kPadLeft,
  kPadRight,
  kPadUp,
  kPadButton,  // a format: the entry, then the button's number and its name
  kPadLeftStick,
  kPadRightStick,
  kLanguageName,         // each language's name in itself: 日本語, English
  kLanguageAtNextStart,  // after a language's name chosen for the next start, in that language
  // The options screen
  kOptionsSettingsHint,
  kOptionsSaved,
  // The notice over the screens after a damaged save file
  kDamagedSave,
  // Faults a player should never meet
  kUnknownMenu,
  kBadPadQuery,
  kCount
};

// The word in the language in force.
const char* Words(Word word);
// The word in a given language.
const char* Words(Word word, Language language);
