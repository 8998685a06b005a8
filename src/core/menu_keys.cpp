#include "core/menu_keys.h"

#include <initializer_list>

#include "core/input.h"
#include "core/scene.h"
#include "media/media.h"

namespace {

constexpr int kKeyBackspace = 14;
constexpr int kKeyEnter = 28;
constexpr int kKeyLeftAlt = 56;
constexpr int kKeySpace = 57;
constexpr int kKeyPadEnter = 156;
constexpr int kKeyRightAlt = 184;

// Splash, title, options, stage select, story pages, game over, both pauses, gallery, settings screen.
constexpr int kConfirmStates[] = {4, 6, 8, 9, 13, 15, 17, 36, 39, 41, 42, 43, 44};

bool ConfirmState() {
  for (int s : kConfirmStates)
    if (s == GameState) return true;
  return false;
}

}  // namespace

void UpdateMenuKeys() {
  if (!ConfirmState()) return;
  const int entry = KeyConfig.entry[kAttack];
  if (entry < 0 || entry >= kPadEntries) return;
  const bool alt = KeyCount[kKeyLeftAlt] > 0 || KeyCount[kKeyRightAlt] > 0;
  // Merged as the button keys are: the larger count wins, so a held Attack is not pressed again.
  for (int key : {kKeyEnter, kKeyPadEnter, kKeySpace}) {
    if (alt && key != kKeySpace) continue;
    if (KeyCount[key] > PadCount[entry]) PadCount[entry] = KeyCount[key];
  }
}

bool BackPressed() { return KeyCount[kKeyEscape] == 1 || KeyCount[kKeyBackspace] == 1; }
