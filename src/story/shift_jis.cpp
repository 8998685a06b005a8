/*
 * Converts Shift-JIS (CP932) text to UTF-8 through one iconv descriptor, which is opened on the
 * first call and reset before each use. Bytes that do not convert become '?', and the output is
 * always NUL-terminated and cut to fit outSize.
 */
#include "story/shift_jis.h"

#include <iconv.h>

#include <cstring>

void ShiftJisToUtf8(const char* in, char* out, size_t outSize) {
  if (outSize == 0) return;
  static iconv_t converter = iconv_open("UTF-8", "CP932");
  out[0] = '\0';
  if (converter == reinterpret_cast<iconv_t>(-1)) return;
  // Clears any conversion state left by an earlier call.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  char* source = const_cast<char*>(in);
  size_t sourceLeft = strlen(in);
  char* target = out;
  // Keeps one byte back for the NUL written after the loop.
  size_t targetLeft = outSize - 1;
  while (sourceLeft > 0) {
    if (iconv(converter, &source, &sourceLeft, &target, &targetLeft) != static_cast<size_t>(-1)) break;
    if (targetLeft == 0) break;
    // An invalid or cut-off sequence: mark it and go on with the next byte.
    *target++ = '?';
    --targetLeft;
    ++source;
    --sourceLeft;
  }
  *target = '\0';
}
