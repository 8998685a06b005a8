// The language a start of the game plays in.
#pragma once

#include "core/language.h"

// --lang (`commandLine`, nullptr when not given) for this run alone; otherwise the language kept in the
// player's settings (read beforehand), and without one the locale `lookup` reads. The setting itself is
// never changed here: --lang leaves it for the next start.
Language StartLanguage(const char* commandLine, EnvLookup lookup);
