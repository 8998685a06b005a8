// The settings screen: one table of items, each a label, the text of its value and what a press does.
#include "frontend/settings_screen.h"

#include <cstdio>

#include "audio/sound.h"
#include "core/input.h"
#include "core/key_names.h"
#include "core/menu_keys.h"
#include "core/player_settings.h"
#include "core/scene.h"
#include "frontend/options.h"
#include "frontend/title.h"
#include "media/media.h"

int SettingsCursor;
int SettingsWaitingButton = -1;

namespace {

constexpr int kKeyTab = 15;
constexpr int kTop = 78;
constexpr int kRowHeight = 30;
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

const char* const kButtonLabel[kButtonCount] = {"下",       "左",       "右",       "上",  "攻撃",
                                                "ジャンプ", "アンカー", "スタート", "ボム"};

// Entries 4..15 are the joypad's buttons 1..12: the number the options screen shows is the button's plus 3.
const char* const kPadButtonName[12] = {
    "A", "B", "X", "Y", "LB", "RB", "Start", "Back", "左スティック", "右スティック", "LT", "RT"};
const char* const kPadDirection[4] = {"十字キー下", "十字キー左", "十字キー右", "十字キー上"};

void PadText(int entry, char* out, size_t size) {
  if (entry >= 0 && entry < 4) {
    std::snprintf(out, size, "%s", kPadDirection[entry]);
  } else if (entry >= 4 && entry < kPadEntries) {
    std::snprintf(out, size, "%02d = ボタン%d (%s)", entry, entry - 3, kPadButtonName[entry - 4]);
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
  Say("キーを初期設定に戻しました");
  RequestSound(kSeDecide);
}

void Back() {
  if (!Pressed(kAttack)) return;
  GameState = 8;
  RequestSound(kSeDecide);
}

struct SettingsItem {
  const char* label;
  int button;              // a key item's button, or -1
  const char* (*value)();  // the value shown, or nullptr
  void (*act)();           // what Attack (and Left/Right) do on it; key items wait
};

const char* OnOff(bool on) { return on ? "オン" : "オフ"; }

const SettingsItem kItems[] = {
    {"フルスクリーン", -1, [] { return OnOff(IsFullScreen()); }, ToggleFullScreen},
    {"音楽", -1, [] { return PlayerSettings.musicMuted ? "消音" : "鳴らす"; },
     [] { ToggleMute(&PlayerSettings.musicMuted); }},
    {"効果音", -1, [] { return PlayerSettings.effectsMuted ? "消音" : "鳴らす"; },
     [] { ToggleMute(&PlayerSettings.effectsMuted); }},
    {"他のウィンドウで一時停止", -1, [] { return OnOff(PlayerSettings.pauseOnFocusLoss); },
     [] {
       if (!Toggled()) return;
       PlayerSettings.pauseOnFocusLoss = !PlayerSettings.pauseOnFocusLoss;
       Save();
       RequestSound(kSeDecide);
     }},
    {nullptr, kDown, nullptr, nullptr},
    {nullptr, kLeft, nullptr, nullptr},
    {nullptr, kRight, nullptr, nullptr},
    {nullptr, kUp, nullptr, nullptr},
    {nullptr, kAttack, nullptr, nullptr},
    {nullptr, kJump, nullptr, nullptr},
    {nullptr, kAnchor, nullptr, nullptr},
    {nullptr, kStart, nullptr, nullptr},
    {nullptr, kBomb, nullptr, nullptr},
    {"キーを初期設定に戻す", -1, nullptr, RestoreKeys},
    {"戻る", -1, nullptr, Back},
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
    Say("キーの変更をやめました");
    return;
  }
  for (int other = 0; other < kButtonCount; ++other) {
    if (other == button || ButtonKey[other] != code || MayShare(button, other)) continue;
    char text[160];
    std::snprintf(text, sizeof text, "%s は「%s」が使っています", KeyName(code), kButtonLabel[other]);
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
  DrawFormatText(kLabelX - 10, 34, ColorWhite, FontMedium, "%s", "その他の設定");
  DrawFormatText(kPadX, 40, ColorWhite, FontSmall, "%s", "パッド");
  for (int i = 0; i < kItemCount; ++i) {
    const SettingsItem& item = kItems[i];
    const int y = ItemY(i);
    if (item.button >= 0) {
      DrawFormatText(kLabelX, y, ColorWhite, FontSmall, "キー: %s", kButtonLabel[item.button]);
      const bool waiting = SettingsWaitingButton == item.button;
      const char* name = KeyName(ButtonKey[item.button]);
      DrawFormatText(kValueX, y, waiting ? ColorGreen : ColorWhite, FontSmall, "%s",
                     waiting           ? "キーを押してください"
                     : name != nullptr ? name
                                       : "-");
      char pad[64];
      PadText(KeyConfig.entry[item.button], pad, sizeof pad);
      DrawFormatText(kPadX, y, ColorWhite, FontSmall, "%s", pad);
    } else {
      DrawFormatText(kLabelX, y, ColorWhite, FontSmall, "%s", item.label);
      if (item.value != nullptr) DrawFormatText(kValueX, y, ColorWhite, FontSmall, "%s", item.value());
    }
  }
  if (NoticeTimer > 0) {
    --NoticeTimer;
    DrawFormatText(kLabelX, 528, ColorGreen, FontSmall, "%s", Notice);
  }
  DrawFormatText(kLabelX, 553, ColorWhite, FontSmall, "%s", "↑↓ 選ぶ   Z・Enter 決定   Esc・BackSpace 戻る");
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
    DrawFormatText(600, 470, ColorGreen, FontSmall, "%s", "保存しました");
    SetBlendMode(kBlendNone, 0);
  }
  DrawFormatText(570, 238, ColorWhite, FontSmall, "%s", "Tab: その他の設定");  // between the panels
  if (KeyCount[kKeyTab] == 1) {
    GameState = kSettingsScreenState;
    SettingsWaitingButton = -1;
    RequestSound(kSeDecide);
  } else if (BackPressed()) {
    GameState = 6;  // as the back item does
    RequestSound(kSeDecide);
  }
}
