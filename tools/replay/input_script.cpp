/*
 * Reads the replay's text input script into held ranges, then answers for each frame which keys
 * and pad bits are held and whether the window loses the focus. Each line is a frame or an
 * inclusive FROM-TO range followed by one or more names. A name is looked up in kInputNames, then
 * in kMoreKeyNames, then as a single letter A..Z, and last as FOCUS_OUT. Ranges may overlap and
 * come in any order, because Held ORs together every range that covers the frame.
 */
#include "replay/input_script.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/key_names.h"
#include "media/media.h"

// Other code indexes this table by position: bit i of a recorded frame and the monkey's i-th hold
// rule both refer to entry i, so reordering the entries changes both.
const InputName kInputNames[] = {
    {"UP", kKeyUp, -1},  {"DOWN", kKeyDown, -1}, {"LEFT", kKeyLeft, -1},  {"RIGHT", kKeyRight, -1},
    {"Z", kKeyZ, -1},    {"C", kKeyC, -1},       {"ESC", kKeyEscape, -1}, {"LSHIFT", kKeyLShift, -1},
    {"PAD_DOWN", -1, 0}, {"PAD_LEFT", -1, 1},    {"PAD_RIGHT", -1, 2},    {"PAD_UP", -1, 3},
    {"PAD1", -1, 4},     {"PAD2", -1, 5},        {"PAD3", -1, 6},         {"PAD4", -1, 7},
    {"PAD5", -1, 8},     {"PAD6", -1, 9},        {"PAD7", -1, 10},        {"PAD8", -1, 11},
    {"PAD9", -1, 12},    {"PAD10", -1, 13},      {"PAD11", -1, 14},       {"PAD12", -1, 15},
};
const int kInputNameCount = sizeof(kInputNames) / sizeof(kInputNames[0]);
// Searched only when kInputNames has no match; every entry here gives a key code and no pad bit.
const InputName kMoreKeyNames[] = {
    {"RETURN", 28, -1},    {"KP_ENTER", 156, -1}, {"SPACE", 57, -1},
    {"BACKSPACE", 14, -1}, {"TAB", 15, -1},       {"LALT", 56, -1},
};
const int kMoreKeyNameCount = sizeof(kMoreKeyNames) / sizeof(kMoreKeyNames[0]);

bool InputScript::FocusLostAt(long frame) const {
  for (const HeldRange& r : ranges)
    if (r.focusLoss && r.from == frame) return true;
  return false;
}

// The snapshot is cleared first, so a frame that no range covers holds nothing.
void InputScript::Held(long frame, unsigned char keys[256], int* padBits) const {
  for (int i = 0; i < 256; ++i) keys[i] = 0;
  *padBits = 0;
  for (const HeldRange& r : ranges) {
    if (frame < r.from || frame > r.to) continue;
    for (int k : r.keys) keys[k] = 1;
    *padBits |= r.padBits;
  }
}

namespace {

bool ParseFrame(const std::string& s, long* out) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!isdigit(static_cast<unsigned char>(c))) return false;
  }
  // Only digits pass, so a sign, a space or an empty side of a dash is refused. Leading zeros are
  // accepted: "007" reads as 7.
  if (s.size() > 12) return false;
  *out = strtol(s.c_str(), nullptr, 10);
  return true;
}

bool ParseLine(const std::string& line, HeldRange* range, bool* blank) {
  // Everything from # on is a comment, so a line holding only a comment counts as blank.
  std::string text = line.substr(0, line.find('#'));
  std::istringstream words(text);
  std::string first;
  *blank = !(words >> first);
  if (*blank) return true;
  const size_t dash = first.find('-');
  if (dash == std::string::npos) {
    if (!ParseFrame(first, &range->from)) return false;
    range->to = range->from;
  } else {
    if (!ParseFrame(first.substr(0, dash), &range->from) || !ParseFrame(first.substr(dash + 1), &range->to)) {
      return false;
    }
    // A range such as 5-3 is refused, while 5-5 means the same as 5.
    if (range->to < range->from) return false;
  }
  std::string name;
  bool any = false;
  while (words >> name) {
    bool known = false;
    for (int i = 0; i < kInputNameCount; ++i) {
      if (name != kInputNames[i].name) continue;
      if (kInputNames[i].key >= 0) range->keys.push_back(kInputNames[i].key);
      if (kInputNames[i].padBit >= 0) range->padBits |= 1 << kInputNames[i].padBit;
      known = true;
    }
    for (int i = 0; i < kMoreKeyNameCount && !known; ++i) {
      if (name != kMoreKeyNames[i].name) continue;
      range->keys.push_back(kMoreKeyNames[i].key);
      known = true;
    }
    // Single letters that are in neither table, such as Q, go through KeyCodeOfName; Z and C have
    // already matched above.
    if (!known && name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
      range->keys.push_back(KeyCodeOfName(name.c_str()));
      known = true;
    }
    if (!known && name == "FOCUS_OUT") {
      range->focusLoss = true;
      known = true;
    }
    if (!known) return false;
    any = true;
  }
  // A frame with no names after it, such as "12" on its own, is an error rather than an empty
  // range.
  return any;
}

}  // namespace

bool ParseInputScript(const std::string& text, InputScript* script, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // Drops the carriage return left by CRLF line endings, which would otherwise stick to the last
    // name and make it unknown.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A fresh range for each line, so keys and pad bits never carry over from the previous line.
    HeldRange range{0, 0, {}, 0};
    bool blank = false;
    if (!ParseLine(line, &range, &blank)) {
      *error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
      return false;
    }
    if (!blank) script->ranges.push_back(std::move(range));
  }
  return true;
}

bool LoadInputScript(const char* path, InputScript* script, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = std::string("cannot open ") + path;
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return ParseInputScript(buffer.str(), script, error);
}
