// The settings screen: one table of items, each a label, the text of its value and what a press does.
#include "frontend/settings_screen.h"

#include <cstdio>

#include "audio/sound.h"
#include "core/input.h"
#include "core/key_names.h"
#include "core/language.h"
#include "core/menu_keys.h"
#include "core/player_settings.h"
#include "core/scene.h"
#include "core/words.h"
#include "frontend/options.h"
#include "frontend/title.h"
#include "media/media.h"

int SettingsCursor;
int SettingsWaitingButton = -1;

namespace {

constexpr int kKeyTab = 15;
constexpr int kTop = 76;
constexpr int kRowHeight = 28;
constexpr int kLabelX = 60;
constexpr int kValueX = 330;
constexpr int kPadX = 560;
constexpr int kNoticeFrames = 120;

// A line under the items for a while: what just happened, or why a key was refused.
char Notice[160];
int NoticeTimer;

void Say(const char* text) {
  std::snprintf(Notice, sizeof Notice, "%s", text);
  NoticeTimer = kNoticeFrames;
}

static_assert(static_cast<int>(Word::kButtonBomb) - static_cast<int>(Word::kButtonDown) == kBomb - kDown,
              "a word for each button, in the buttons' order");
const char* ButtonLabel(int button) {
  return Words(static_cast<Word>(static_cast<int>(Word::kButtonDown) + button));
}

// Entries 4..15 are the joypad's buttons 1..12: the number the options screen shows is the button's plus 3.
const char* PadButtonName(int button) {
  static const char* const kNames[12] = {"A",     "B",    "X",     "Y",     "LB", "RB",
                                         "Start", "Back", nullptr, nullptr, "LT", "RT"};
  if (button == 8) return Words(Word::kPadLeftStick);
  if (button == 9) return Words(Word::kPadRightStick);
  return kNames[button];
}
constexpr Word kPadDirection[4] = {Word::kPadDown, Word::kPadLeft, Word::kPadRight, Word::kPadUp};

void PadText(int entry, char* out, size_t size) {
  if (entry >= 0 && entry < 4) {
    std::snprintf(out, size, "%s", Words(kPadDirection[entry]));
  } else if (entry >= 4 && entry < kPadEntries) {
    // The format comes from the words table: the entry, then the button's number and name.
    std::snprintf(out, size, Words(Word::kPadButton), entry, entry - 3, PadButtonName(entry - 4));
  } else {
    std::snprintf(out, size, "%d", entry);
  }
}

void Save() { SavePlayerSettings(); }

bool Toggled() { return Pressed(kAttack) || Pressed(kLeft) || Pressed(kRight); }

void ToggleFullScreen() {
  if (!Toggled()) return;
  const bool on = !IsFullScreen();
  SetFullScreen(on);
  PlayerSettings.fullScreen = on ? 1 : 0;
  Save();
  RequestSound(kSeDecide);
}

void ToggleMute(bool* muted) {
  if (!Toggled()) return;
  *muted = !*muted;
  ApplySoundMutes();
  Save();
  RequestSound(kSeDecide);
}

void RestoreKeys() {
  if (!Pressed(kAttack)) return;
  for (int b = 0; b < kButtonCount; ++b) ButtonKey[b] = kButtonKey[b];
  Save();
  Say(Words(Word::kSettingsKeysRestored));
  RequestSound(kSeDecide);
}

void Back() {
  if (!Pressed(kAttack)) return;
  GameState = 8;
  RequestSound(kSeDecide);
}

// The language kept for the next start: the setting, or the one in force when there is none yet.
Language KeptLanguage() {
  Language kept;
  return ParseLanguage(SettingValue("language"), &kept) ? kept : CurrentLanguage();
}

// Takes effect at the next start: pictures and scripts are loaded in the language of the boot.
void ToggleLanguage() {
  if (!Toggled()) return;
  const Language chosen = KeptLanguage() == Language::kEnglish ? Language::kJapanese : Language::kEnglish;
  SetSettingValue("language", LanguageCode(chosen));
  Save();
  RequestSound(kSeDecide);
}

// The kept language by its own name; while it is not the one in force, a note in that language says
// when it comes.
const char* LanguageValue() {
  static char text[96];
  const Language kept = KeptLanguage();
  std::snprintf(text, sizeof text, "%s%s", Words(Word::kLanguageName, kept),
                kept == CurrentLanguage() ? "" : Words(Word::kLanguageAtNextStart, kept));
  return text;
}

struct SettingsItem {
  Word label;              // kCount on a key item: its button's name is drawn
  int button;              // a key item's button, or -1
  const char* (*value)();  // the value shown, or nullptr
  void (*act)();           // what Attack (and Left/Right) do on it; key items wait
};

const char* OnOff(bool on) { return Words(on ? Word::kSettingsOn : Word::kSettingsOff); }
const char* Sounding(bool muted) { return Words(muted ? Word::kSettingsSoundMuted : Word::kSettingsSoundOn); }

const SettingsItem kItems[] = {
    {Word::kSettingsFullScreen, -1, [] { return OnOff(IsFullScreen()); }, ToggleFullScreen},
    {Word::kSettingsMusic, -1, [] { return Sounding(PlayerSettings.musicMuted); },
     [] { ToggleMute(&PlayerSettings.musicMuted); }},
    {Word::kSettingsEffects, -1, [] { return Sounding(PlayerSettings.effectsMuted); },
     [] { ToggleMute(&PlayerSettings.effectsMuted); }},
    {Word::kSettingsPauseOnFocusLoss, -1, [] { return OnOff(PlayerSettings.pauseOnFocusLoss); },
     [] {
       if (!Toggled()) return;
       PlayerSettings.pauseOnFocusLoss = !PlayerSettings.pauseOnFocusLoss;
       Save();
       RequestSound(kSeDecide);
     }},
    {Word::kSettingsLanguage, -1, LanguageValue, ToggleLanguage},
    {Word::kCount, kDown, nullptr, nullptr},
    {Word::kCount, kLeft, nullptr, nullptr},
    {Word::kCount, kRight, nullptr, nullptr},
    {Word::kCount, kUp, nullptr, nullptr},
    {Word::kCount, kAttack, nullptr, nullptr},
    {Word::kCount, kJump, nullptr, nullptr},
    {Word::kCount, kAnchor, nullptr, nullptr},
    {Word::kCount, kStart, nullptr, nullptr},
    {Word::kCount, kBomb, nullptr, nullptr},
    {Word::kSettingsRestoreKeys, -1, nullptr, RestoreKeys},
    {Word::kSettingsBack, -1, nullptr, Back},
};
constexpr int kItemCount = sizeof kItems / sizeof kItems[0];

int ItemY(int item) { return kTop + kRowHeight * item; }

// Up and Jump share the Up arrow by default; every other pair of buttons needs keys of their own.
bool MayShare(int a, int b) { return (a == kUp && b == kJump) || (a == kJump && b == kUp); }

// The first key pressed this frame that has a name, or -1.
int KeyPressedNow() {
  for (int code = 1; code < 256; ++code)
    if (KeyCount[code] == 1 && KeyName(code) != nullptr) return code;
  return -1;
}

void TakeKey() {
  const int code = KeyPressedNow();
  if (code < 0) return;
  const int button = SettingsWaitingButton;
  SettingsWaitingButton = -1;
  // Escape gives up the wait, except for Start, whose default key it is.
  if (code == kKeyEscape && button != kStart) {
    Say(Words(Word::kSettingsKeyChangeCancelled));
    return;
  }
  for (int other = 0; other < kButtonCount; ++other) {
    if (other == button || ButtonKey[other] != code || MayShare(button, other)) continue;
    char text[160];
    // The format comes from the words table: the key's name, then the button using it.
    std::snprintf(text, sizeof text, Words(Word::kSettingsKeyTaken), KeyName(code), ButtonLabel(other));
    Say(text);
    RequestSound(kSeCursor);
    return;
  }
  ButtonKey[button] = code;
  Save();
  RequestSound(kSeDecide);
}

void DrawItems() {
  SetDrawTint(Brightness, Brightness, Brightness);
  DrawImage(0, 0, OptionsBackgroundImage(), 0);
  SetBlendMode(kBlendAlpha, 225);
  DrawRect(30, 20, 770, 580, ColorNearBlack, 1);
  SetBlendMode(kBlendAlpha, 110);
  DrawRect(40, ItemY(SettingsCursor) - 3, 760, ItemY(SettingsCursor) + kRowHeight - 5, ColorRed, 1);
  SetBlendMode(kBlendNone, 0);
  DrawFormatText(kLabelX - 10, 34, ColorWhite, FontMedium, "%s", Words(Word::kSettingsTitle));
  DrawFormatText(kPadX, 40, ColorWhite, FontSmall, "%s", Words(Word::kSettingsPadColumn));
  for (int i = 0; i < kItemCount; ++i) {
    const SettingsItem& item = kItems[i];
    const int y = ItemY(i);
    if (item.button >= 0) {
      DrawFormatText(kLabelX, y, ColorWhite, FontSmall, "%s%s", Words(Word::kSettingsKeyLabel),
                     ButtonLabel(item.button));
      const bool waiting = SettingsWaitingButton == item.button;
      const char* name = KeyName(ButtonKey[item.button]);
      DrawFormatText(kValueX, y, waiting ? ColorGreen : ColorWhite, FontSmall, "%s",
                     waiting           ? Words(Word::kSettingsPressAKey)
                     : name != nullptr ? name
                                       : "-");
      char pad[64];
      PadText(KeyConfig.entry[item.button], pad, sizeof pad);
      DrawFormatText(kPadX, y, ColorWhite, FontSmall, "%s", pad);
    } else {
      DrawFormatText(kLabelX, y, ColorWhite, FontSmall, "%s", Words(item.label));
      if (item.value != nullptr) DrawFormatText(kValueX, y, ColorWhite, FontSmall, "%s", item.value());
    }
  }
  if (NoticeTimer > 0) {
    --NoticeTimer;
    DrawFormatText(kLabelX, 528, ColorGreen, FontSmall, "%s", Notice);
  }
  DrawFormatText(kLabelX, 553, ColorWhite, FontSmall, "%s", Words(Word::kSettingsHint));
}

}  // namespace

void RunSettingsScreen() {
  if (SettingsCursor < 0 || SettingsCursor >= kItemCount) SettingsCursor = 0;
  if (SettingsWaitingButton >= 0) {
    DrawItems();
    TakeKey();
    return;
  }
  // The arrows always move the cursor here, whatever keys Up and Down have been given.
  if (Pressed(kUp) || KeyCount[kKeyUp] == 1) {
    SettingsCursor = SettingsCursor == 0 ? kItemCount - 1 : SettingsCursor - 1;
    RequestSound(kSeCursor);
  } else if (Pressed(kDown) || KeyCount[kKeyDown] == 1) {
    SettingsCursor = SettingsCursor == kItemCount - 1 ? 0 : SettingsCursor + 1;
    RequestSound(kSeCursor);
  }
  DrawItems();
  if (BackPressed()) {
    GameState = 8;
    RequestSound(kSeDecide);
    return;
  }
  const SettingsItem& item = kItems[SettingsCursor];
  if (item.button >= 0) {
    if (Pressed(kAttack)) {
      SettingsWaitingButton = item.button;
      RequestSound(kSeDecide);
    }
  } else if (item.act != nullptr) {
    item.act();
  }
}

void RunOptionsExtras() {
  if (GameState != 8) return;  // the options screen has just been left
  if (OptionsSavedNotice > 0) {
    --OptionsSavedNotice;
    // Fades out over its last 30 frames.
    SetBlendMode(kBlendAlpha, OptionsSavedNotice >= 30 ? 255 : OptionsSavedNotice * 255 / 30);
    DrawFormatText(600, 470, ColorGreen, FontSmall, "%s", Words(Word::kOptionsSaved));
    SetBlendMode(kBlendNone, 0);
  }
  DrawFormatText(570, 238, ColorWhite, FontSmall, "%s",
                 Words(Word::kOptionsSettingsHint));  // between the panels
  if (KeyCount[kKeyTab] == 1) {
    GameState = kSettingsScreenState;
    SettingsWaitingButton = -1;
    RequestSound(kSeDecide);
  } else if (BackPressed()) {
    GameState = 6;  // as the back item does
    RequestSound(kSeDecide);
  }
}
