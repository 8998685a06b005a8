// The settings, unlock and ranking files read whole and judged before use: lines of comma-separated
// whole numbers. A file that does not read as its format is set aside and the shipped copy read instead.
#pragma once

// The shape of a file: an optional header line (any text up to its LF), then `lines` lines of `fields`
// numbers each. Spaces and tabs may surround a number, a CR may come before each LF, a UTF-8
// byte-order mark may lead the file and the last line's LF may be missing; blank lines may follow.
// A number is an optional '-' and digits (as many as there are: a huge one is read as 999999999, for
// the reader to bring into its range).
struct NumberLayout {
  bool header;
  int lines;
  int fields;
};

// The most bytes a well-formed file of ours may hold; a longer one is damaged.
constexpr int kSavedTextMax = 4096;

// Reads `layout.lines * layout.fields` numbers, row by row, into `values` from `length` bytes of text.
// False, with `values` in an unknown state, when the text does not read as the layout.
bool ParseSavedNumbers(const char* text, int length, const NumberLayout& layout, int* values);

// Reads the saved file `path` (a game path). True with the numbers when it reads as the layout. A
// missing file prints "readError" on standard output and gives false. A file that is there but does not
// read as the layout is set aside as "<name>.bad-<date>", the player is told (on stderr and by a notice
// on screen), and the shipped copy of the file is read instead; false when that fails too.
bool LoadSavedNumbers(const char* path, const NumberLayout& layout, int* values);

// Brings `value` into lo..hi; counts the values it had to move in `moved`.
int ClampSaved(int value, int lo, int hi, int* moved);
// Says on stderr that `moved` values of `path` were outside their range (nothing when 0).
void ReportClamped(const char* path, int moved);
