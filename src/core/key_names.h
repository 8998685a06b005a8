// The names of the keyboard keys, as the settings file stores them and the settings screen shows them.
#pragma once

// The name of a key code ("Z", "Left Shift", "Keypad Enter"), or nullptr for a code without a key.
const char* KeyName(int code);
// The key code of a name, letter case ignored; -1 for a name no key has.
int KeyCodeOfName(const char* name);
