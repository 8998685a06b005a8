#include "frontend/text_fields.h"

#include "media/media.h"

namespace {
// The reader reports 255 at end of file; none of these text files holds that byte otherwise.
constexpr int kEndOfFile = 255;
}  // namespace

bool ReadTextField(int file, char* out, int maxChars) {
  int length = 0;
  int c = FileGetc(file);
  if (c == kEndOfFile || c < 0) {
    out[0] = '\0';
    return false;
  }
  while (c != kEndOfFile && c >= 0 && c != ',' && c != '\n') {
    if (length < maxChars) out[length++] = static_cast<char>(c);
    c = FileGetc(file);
  }
  out[length] = '\0';
  return true;
}

bool SkipTextLine(int file) {
  for (;;) {
    const int c = FileGetc(file);
    if (c == '\n') return true;
    if (c == kEndOfFile || c < 0) return false;
  }
}
