#pragma once
#include <cstddef>
// Converts Shift-JIS (code page 932) text to UTF-8; bytes that do not convert become '?'.
void ShiftJisToUtf8(const char* in, char* out, size_t outSize);
