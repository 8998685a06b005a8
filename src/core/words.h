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
  kCount
};

// The word in the language in force.
const char* Words(Word word);
// The word in a given language.
const char* Words(Word word, Language language);
