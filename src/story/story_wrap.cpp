#include "story/story_wrap.h"

#include <cstring>

namespace {

// Width of bytes [from, to) of `text`; an unknown width is guessed at 13 pixels a byte.
int WidthOf(const char* text, size_t from, size_t to, MeasureText measure, char* scratch, size_t size) {
  const size_t n = to - from < size - 1 ? to - from : size - 1;
  memcpy(scratch, text + from, n);
  scratch[n] = '\0';
  const int w = measure != nullptr ? measure(scratch) : -1;
  return w >= 0 ? w : static_cast<int>(n) * 13;
}

}  // namespace

int Utf8Length(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  return 1;
}

int WrapStoryText(const char* text, int maxWidth, MeasureText measure, char* lines, size_t lineSize,
                  int maxLines) {
  if (text == nullptr) text = "";
  char scratch[512];
  const size_t length = strlen(text);
  int count = 0;
  auto emit = [&](size_t from, size_t to) {
    if (count < maxLines && lines != nullptr && lineSize > 0) {
      const size_t n = to - from < lineSize - 1 ? to - from : lineSize - 1;
      memcpy(lines + count * lineSize, text + from, n);
      lines[count * lineSize + n] = '\0';
    }
    ++count;
  };
  size_t start = 0;
  while (start < length && text[start] == ' ') ++start;
  if (start >= length) {
    emit(0, 0);
    return count;
  }
  const size_t limit = lineSize > 1 ? lineSize - 1 : 1;  // a line must also fit its buffer
  while (start < length) {
    // Take words while the line stays within the width.
    size_t end = start;  // end of the line so far
    size_t cursor = start;
    while (cursor < length) {
      size_t wordEnd = cursor;
      while (wordEnd < length && text[wordEnd] == ' ') ++wordEnd;
      while (wordEnd < length && text[wordEnd] != ' ') ++wordEnd;
      if (wordEnd - start > limit ||
          WidthOf(text, start, wordEnd, measure, scratch, sizeof scratch) > maxWidth)
        break;
      end = wordEnd;
      cursor = wordEnd;
    }
    if (end == start) {
      // One word wider than the line: as many whole characters as fit (at least one).
      size_t next = start + Utf8Length(static_cast<unsigned char>(text[start]));
      end = next > length ? length : next;
      while (end < length && text[end] != ' ') {
        next = end + Utf8Length(static_cast<unsigned char>(text[end]));
        if (next > length || next - start > limit ||
            WidthOf(text, start, next, measure, scratch, sizeof scratch) > maxWidth)
          break;
        end = next;
      }
    }
    emit(start, end);
    start = end;
    while (start < length && text[start] == ' ') ++start;
  }
  return count;
}
