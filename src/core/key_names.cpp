/*
 * Converts between the game's key codes and key names by a linear search of one constant table, so
 * the settings file can hold keys as readable names. Both lookups walk the rows in order and
 * return the first match. Codes are unique in the table, and a name match ignores letter case, so
 * "left shift" finds the same row as "Left Shift".
 */
#include "core/key_names.h"

#include <strings.h>

namespace {

struct KeyNameRow {
  int code;
  const char* name;
};

// Every key the media layer reports, by the game's key code.
constexpr KeyNameRow kKeyNames[] = {
    {1, "Escape"},
    {2, "1"},
    {3, "2"},
    {4, "3"},
    {5, "4"},
    {6, "5"},
    {7, "6"},
    {8, "7"},
    {9, "8"},
    {10, "9"},
    {11, "0"},
    {12, "-"},
    {13, "="},
    {14, "Backspace"},
    {15, "Tab"},
    {16, "Q"},
    {17, "W"},
    {18, "E"},
    {19, "R"},
    {20, "T"},
    {21, "Y"},
    {22, "U"},
    {23, "I"},
    {24, "O"},
    {25, "P"},
    {26, "["},
    {27, "]"},
    {28, "Enter"},
    {29, "Left Ctrl"},
    {30, "A"},
    {31, "S"},
    {32, "D"},
    {33, "F"},
    {34, "G"},
    {35, "H"},
    {36, "J"},
    {37, "K"},
    {38, "L"},
    {39, ";"},
    {40, "'"},
    {41, "`"},
    {42, "Left Shift"},
    {43, "\\"},
    {44, "Z"},
    {45, "X"},
    {46, "C"},
    {47, "V"},
    {48, "B"},
    {49, "N"},
    {50, "M"},
    {51, ","},
    {52, "."},
    {53, "/"},
    {54, "Right Shift"},
    {55, "Keypad *"},
    {56, "Left Alt"},
    {57, "Space"},
    {58, "Caps Lock"},
    {59, "F1"},
    {60, "F2"},
    {61, "F3"},
    {62, "F4"},
    {63, "F5"},
    {64, "F6"},
    {65, "F7"},
    {66, "F8"},
    {67, "F9"},
    {68, "F10"},
    {69, "Num Lock"},
    {70, "Scroll Lock"},
    {71, "Keypad 7"},
    {72, "Keypad 8"},
    {73, "Keypad 9"},
    {74, "Keypad -"},
    {75, "Keypad 4"},
    {76, "Keypad 5"},
    {77, "Keypad 6"},
    {78, "Keypad +"},
    {79, "Keypad 1"},
    {80, "Keypad 2"},
    {81, "Keypad 3"},
    {82, "Keypad 0"},
    {83, "Keypad ."},
    {87, "F11"},
    {88, "F12"},
    {156, "Keypad Enter"},
    {157, "Right Ctrl"},
    {181, "Keypad /"},
    {183, "Print Screen"},
    {184, "Right Alt"},
    {197, "Pause"},
    {199, "Home"},
    {200, "Up"},
    {201, "Page Up"},
    {203, "Left"},
    {205, "Right"},
    {207, "End"},
    {208, "Down"},
    {209, "Page Down"},
    {210, "Insert"},
    {211, "Delete"},
    {219, "Left Super"},
    {220, "Right Super"},
    {221, "Menu"},
};

}  // namespace

// The table has gaps (84 to 86, 89 to 155 and others), so a code in a gap, a negative code or one
// above 255 gives nullptr, and a caller must check for it before using the text.
const char* KeyName(int code) {
  for (const KeyNameRow& row : kKeyNames)
    if (row.code == code) return row.name;
  return nullptr;
}

// A null name gives -1 before strcasecmp is reached; otherwise case is ignored, e.g. "keypad
// enter" gives 156, and an empty or unknown name gives -1, which ReadKey in the settings reader
// treats as an unusable value.
int KeyCodeOfName(const char* name) {
  if (name == nullptr) return -1;
  for (const KeyNameRow& row : kKeyNames)
    if (strcasecmp(row.name, name) == 0) return row.code;
  return -1;
}
