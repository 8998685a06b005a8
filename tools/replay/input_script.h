// Scripted input: which keys and joypad bits are held in each frame.
#pragma once
#include <string>
#include <vector>

struct HeldRange {
  long from, to;          // inclusive frames
  std::vector<int> keys;  // game key codes
  int padBits;
  bool focusLoss = false;  // FOCUS_OUT: the window loses the focus at the range's first frame
};

struct InputScript {
  std::vector<HeldRange> ranges;
  // Fills the 256-entry key snapshot and the pad bits held in `frame`.
  void Held(long frame, unsigned char keys[256], int* padBits) const;
  // True when the window loses the focus in `frame`.
  bool FocusLostAt(long frame) const;
};

// Parses the text form; on a line that cannot be read returns false with `error` naming its line.
bool ParseInputScript(const std::string& text, InputScript* script, std::string* error);
bool LoadInputScript(const char* path, InputScript* script, std::string* error);

// The name of every key and pad bit, in the order they are written.
struct InputName {
  const char* name;
  int key;     // game key code, or -1
  int padBit;  // bit index, or -1
};
extern const InputName kInputNames[];
extern const int kInputNameCount;
// Keys a script may also name (the monkey and recordings keep to the names above): RETURN KP_ENTER
// SPACE BACKSPACE TAB LALT, and any letter A..Z.
extern const InputName kMoreKeyNames[];
extern const int kMoreKeyNameCount;
