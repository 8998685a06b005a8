// English story text: UTF-8, typed one character (code point) a frame and wrapped at word boundaries so
// that every line fits the text box.
#pragma once

#include <cstddef>

// Text is drawn from x 60 with the medium font; the text box the story backgrounds frame ends at x 770.
constexpr int kStoryTextWidth = 700;

// The page end of an English script line in memory (the file marks it with a "C" after the last
// character, as the Japanese scripts do; in English text a "C" inside the line is only a letter).
constexpr char kUtf8PageEnd = '\f';

// Bytes of the UTF-8 character starting with `lead`: 1 to 4; a stray continuation byte counts as 1.
int Utf8Length(unsigned char lead);

// Splits `text` into lines no wider than `maxWidth` as `measure` (pixels of a UTF-8 string, below 0 when
// it cannot tell) sees them, breaking at spaces; a word wider than a whole line is broken between
// characters. Writes at most `maxLines` lines of `lineSize` bytes into `lines` (row by row) and returns
// how many the text needs (which may be more than were written). Empty text is one empty line.
using MeasureText = int (*)(const char* utf8);
int WrapStoryText(const char* text, int maxWidth, MeasureText measure, char* lines, size_t lineSize,
                  int maxLines);
