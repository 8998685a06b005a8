// Reading the small comma-separated settings, ranking and unlock files, byte by byte.
#pragma once

// Reads one field of at most `maxChars` characters into `out` (NUL-terminated, `out` holds maxChars + 1).
// A ',' or LF ends the field and is not kept; characters past `maxChars` are dropped up to the separator.
// Returns false when the file had already ended before the field began.
bool ReadTextField(int file, char* out, int maxChars);
// Drops characters up to and including the first LF. Returns false when the file ends first.
bool SkipTextLine(int file);
