/*
 * Resolves the start language: --lang, then saved setting, then locale.
 */
#include "shell/start_language.h"

#include "core/player_settings.h"

Language StartLanguage(const char* commandLine, EnvLookup lookup) {
  return ChooseLanguage(commandLine, SettingValue("language"), lookup);
}
