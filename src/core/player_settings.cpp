/*
 * Reads and writes the player's settings file as "key = value" lines through a table whose rows
 * each parse one known key into PlayerSettings or ButtonKey and print it back. Every accepted
 * line, known or not, is kept in Entries in file order. SettingsText then writes unknown keys back
 * unchanged, known keys from their current typed values, and appends the known keys never read.
 * LoadPlayerSettings feeds the file through ApplySettingsText and prints the messages;
 * SettingValue and SetSettingValue give other code the raw stored text.
 */
#include "core/player_settings.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "core/input.h"
#include "core/key_names.h"
#include "media/media.h"

// fullScreen -1 means the start-up question is still unanswered, and its writer then leaves the
// line out; ResetPlayerSettings restores these same values.
PlayerSettingsRecord PlayerSettings = {-1, false, false, true};

namespace {

// LoadPlayerSettings stops reading at this many bytes and adds a message saying the rest was
// ignored.
constexpr size_t kMaxFileBytes = 64 * 1024;
// Store drops new keys past this count without a message, though a key already held is still
// updated.
constexpr size_t kMaxEntries = 256;
constexpr size_t kMaxKeyLength = 64;

// Every entry of the file, in its order; the known keys are written from their typed values.
std::vector<std::pair<std::string, std::string>> Entries;

// Matches either word ignoring case and writes *out only on a match; any other text, an empty
// value included, returns false and leaves *out unchanged.
bool ReadYesNo(const char* v, const char* yes, const char* no, bool* out) {
  if (strcasecmp(v, yes) == 0) return *out = true, true;
  if (strcasecmp(v, no) == 0) return *out = false, true;
  return false;
}

// A name KeyCodeOfName does not know leaves the button's key as it was and rejects the line.
bool ReadKey(Button b, const char* v) {
  const int code = KeyCodeOfName(v);
  if (code < 0) return false;
  ButtonKey[b] = code;
  return true;
}

// The read hook returns false to reject a value; the write hook returns the text to save, or an
// empty string to leave the line out.
struct SettingRow {
  const char* key;
  const char* expected;  // for the message about a value it cannot use
  bool (*read)(const char* value);
  std::string (*write)();
};

// One instantiation per button, so each row can hold a plain function pointer already bound to its
// button.
template <Button b>
bool ReadKeyOf(const char* v) {
  return ReadKey(b, v);
}
template <Button b>
std::string WriteKeyOf() {
  const char* name = KeyName(ButtonKey[b]);
  // A key code with no name yields an empty string, so that key line is omitted from the file.
  return name != nullptr ? name : "";
}
constexpr const char* kKeyExpected = "a key name such as Z, Up or Left Shift";

// One row per setting this file owns; a new setting is one more row.
const SettingRow kSettings[] = {
    {"fullscreen", "yes or no",
     [](const char* v) {
       bool on = false;
       if (!ReadYesNo(v, "yes", "no", &on)) return false;
       PlayerSettings.fullScreen = on ? 1 : 0;
       return true;
     },
     []() -> std::string {
       return PlayerSettings.fullScreen < 0 ? "" : PlayerSettings.fullScreen ? "yes" : "no";
     }},
    {"music", "on or off",
     [](const char* v) {
       bool on = false;
       if (!ReadYesNo(v, "on", "off", &on)) return false;
       PlayerSettings.musicMuted = !on;
       return true;
     },
     []() -> std::string { return PlayerSettings.musicMuted ? "off" : "on"; }},
    {"effects", "on or off",
     [](const char* v) {
       bool on = false;
       if (!ReadYesNo(v, "on", "off", &on)) return false;
       PlayerSettings.effectsMuted = !on;
       return true;
     },
     []() -> std::string { return PlayerSettings.effectsMuted ? "off" : "on"; }},
    {"pause_on_focus_loss", "yes or no",
     [](const char* v) { return ReadYesNo(v, "yes", "no", &PlayerSettings.pauseOnFocusLoss); },
     []() -> std::string { return PlayerSettings.pauseOnFocusLoss ? "yes" : "no"; }},
    {"key.down", kKeyExpected, ReadKeyOf<kDown>, WriteKeyOf<kDown>},
    {"key.left", kKeyExpected, ReadKeyOf<kLeft>, WriteKeyOf<kLeft>},
    {"key.right", kKeyExpected, ReadKeyOf<kRight>, WriteKeyOf<kRight>},
    {"key.up", kKeyExpected, ReadKeyOf<kUp>, WriteKeyOf<kUp>},
    {"key.attack", kKeyExpected, ReadKeyOf<kAttack>, WriteKeyOf<kAttack>},
    {"key.jump", kKeyExpected, ReadKeyOf<kJump>, WriteKeyOf<kJump>},
    {"key.anchor", kKeyExpected, ReadKeyOf<kAnchor>, WriteKeyOf<kAnchor>},
    {"key.start", kKeyExpected, ReadKeyOf<kStart>, WriteKeyOf<kStart>},
    {"key.bomb", kKeyExpected, ReadKeyOf<kBomb>, WriteKeyOf<kBomb>},
};

// Case-insensitive, so "FullScreen" reaches the fullscreen row; nullptr for keys the table does
// not own.
const SettingRow* FindRow(const std::string& key) {
  for (const SettingRow& row : kSettings)
    if (strcasecmp(row.key, key.c_str()) == 0) return &row;
  return nullptr;
}

// Trims spaces and tabs at both ends and a trailing carriage return, so a file with CRLF line ends
// reads like one with LF.
std::string Trimmed(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return s.substr(a, b - a);
}

void Say(std::string* messages, int line, const std::string& what) {
  if (messages == nullptr) return;
  *messages += "settings.ini line " + std::to_string(line) + ": " + what + "; ignored\n";
}

// The text of a line for a message: control bytes shown as '?', and not too long.
std::string Shown(const std::string& s) {
  std::string out = s.substr(0, 60);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return out;
}

// A key already held, compared ignoring case, keeps its first position and spelling and takes the
// newest value, so with duplicate lines the last value wins.
void Store(const std::string& key, const std::string& value) {
  for (auto& entry : Entries) {
    if (strcasecmp(entry.first.c_str(), key.c_str()) == 0) {
      entry.second = value;
      return;
    }
  }
  if (Entries.size() < kMaxEntries) Entries.emplace_back(key, value);
}

}  // namespace

void ResetPlayerSettings() {
  PlayerSettings = {-1, false, false, true};
  for (int b = 0; b < kButtonCount; ++b) ButtonKey[b] = kButtonKey[b];
  Entries.clear();
}

void ApplySettingsText(const char* text, size_t length, std::string* messages) {
  if (text == nullptr) return;
  size_t at = 0;
  if (length >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0) at = 3;  // a byte-order mark
  // line counts every physical line, skipped ones too, so each message names the line as an editor
  // numbers it.
  int line = 0;
  while (at < length) {
    size_t end = at;
    while (end < length && text[end] != '\n') ++end;
    const std::string raw(text + at, end - at);
    // A last line without '\n' ends at length, so at becomes length + 1 and the loop stops.
    at = end + 1;
    ++line;
    const std::string s = Trimmed(raw);
    if (s.empty() || s[0] == '#' || s[0] == ';') continue;
    const size_t eq = s.find('=');
    // A zero byte is refused because the value is later handed on as a C string and would be cut
    // there.
    if (eq == std::string::npos || s.find('\0') != std::string::npos) {
      Say(messages, line, "\"" + Shown(s) + "\" is not key = value");
      continue;
    }
    // Only the first '=' splits, so "a = b = c" gives key "a" and value "b = c".
    const std::string key = Trimmed(s.substr(0, eq)), value = Trimmed(s.substr(eq + 1));
    if (key.empty() || key.size() > kMaxKeyLength) {
      Say(messages, line, "\"" + Shown(s) + "\" has no usable key");
      continue;
    }
    const SettingRow* row = FindRow(key);
    if (row == nullptr) {
      Store(key, value);  // another part of the game's, or a newer version's: kept as it is
      continue;
    }
    // A rejected value is neither applied nor stored; when the file is written, that key's line
    // carries the current typed value instead.
    if (!row->read(value.c_str())) {
      Say(messages, line, key + " = \"" + Shown(value) + "\": expected " + row->expected);
      continue;
    }
    // A first occurrence is stored under the table's spelling, so "MUSIC = off" is written back as
    // "music = off".
    Store(row->key, value);
  }
}

std::string SettingsText() {
  std::string text =
      "# Polarim: start-up screen, keyboard keys, mutes (the options screen keeps config/config.cfg)\n";
  // written marks the rows already emitted while walking Entries, so the second loop adds only the
  // settings never read, in table order.
  std::vector<bool> written(sizeof kSettings / sizeof kSettings[0], false);
  auto line = [&text](const std::string& key, const std::string& value) {
    text += key + " = " + value + "\n";
  };
  for (const auto& [key, value] : Entries) {
    const SettingRow* row = FindRow(key);
    if (row == nullptr) {
      line(key, value);
      continue;
    }
    // The row's index comes from pointer difference into kSettings; the stored text is ignored and
    // the current value written, or nothing when it is empty.
    written[row - kSettings] = true;
    const std::string now = row->write();
    if (!now.empty()) line(row->key, now);
  }
  for (size_t i = 0; i < written.size(); ++i) {
    if (written[i]) continue;
    const std::string now = kSettings[i].write();
    if (!now.empty()) line(kSettings[i].key, now);
  }
  return text;
}

void LoadPlayerSettings() {
  const int file = FileOpen(kPlayerSettingsPath, 0);
  if (file == 0) return;  // not made yet: the defaults
  std::string text;
  bool cut = false;
  for (;;) {
    const int c = FileGetc(file);
    if (c < 0 || (c == 255 && FileEof(file))) break;
    if (text.size() >= kMaxFileBytes) {
      cut = true;
      break;
    }
    text.push_back(static_cast<char>(c));
  }
  FileClose(file);
  std::string messages;
  ApplySettingsText(text.data(), text.size(), &messages);
  if (cut) messages += "settings.ini is larger than 64 KiB; the rest is ignored\n";
  // Each message is printed as its own line with a prefix; every message ends in '\n', so end is
  // found each time.
  size_t from = 0;
  while (from < messages.size()) {
    const size_t end = messages.find('\n', from);
    std::fprintf(stderr, "polarim: %s\n", messages.substr(from, end - from).c_str());
    from = end + 1;
  }
}

bool SavePlayerSettings() {
  const std::string text = SettingsText();
  // A return of 0 from WriteDataFile counts as success.
  if (WriteDataFile(kPlayerSettingsPath, text.data(), text.size()) == 0) return true;
  std::fprintf(stderr, "polarim: settings.ini could not be written\n");
  return false;
}

// The pointer refers to text inside Entries, so it can become invalid when Entries is next changed
// or cleared.
const char* SettingValue(const char* key) {
  if (key == nullptr) return nullptr;
  for (const auto& entry : Entries)
    if (strcasecmp(entry.first.c_str(), key) == 0) return entry.second.c_str();
  return nullptr;
}

// Goes only through Store, so a known key set here is not parsed into PlayerSettings or ButtonKey,
// and SettingsText still writes that key from its typed value.
void SetSettingValue(const char* key, const char* value) {
  if (key == nullptr || value == nullptr) return;
  Store(key, value);
}
