#include "frontend/saved_numbers.h"

#include <cstdio>
#include <cstring>

#include "frontend/save_notice.h"
#include "media/media.h"
#include "media/save_files.h"

namespace {

// The reader reports 255 at end of file; the text files hold no such byte otherwise, and one that does
// is no file of ours (its read simply ends there and the rest fails to parse).
constexpr int kEndOfFile = 255;
constexpr int kLargest = 999999999;  // saturation, far beyond any range the files use

// Reads the open file whole; false when it is longer than any file of ours.
bool ReadWhole(int file, char* text, int* length) {
  int n = 0;
  for (;;) {
    const int c = FileGetc(file);
    if (c == kEndOfFile || c < 0) break;
    if (n == kSavedTextMax) return false;
    text[n++] = static_cast<char>(c);
  }
  *length = n;
  return true;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

class Cursor {
 public:
  Cursor(const char* text, int length) : at_(text), end_(text + length) {}
  bool Done() const { return at_ == end_; }
  char Peek() const { return at_ < end_ ? *at_ : '\0'; }
  void SkipBlanks() {
    while (at_ < end_ && Blank(*at_)) ++at_;
  }
  // A line end: CR LF or LF; or the end of the text when `endOk`.
  bool LineEnd(bool endOk) {
    if (at_ < end_ && *at_ == '\r' && at_ + 1 < end_ && at_[1] == '\n') ++at_;
    if (at_ < end_ && *at_ == '\n') {
      ++at_;
      return true;
    }
    return endOk && at_ == end_;
  }
  bool SkipLine() {
    while (at_ < end_ && *at_ != '\n') ++at_;
    if (at_ == end_) return false;
    ++at_;
    return true;
  }
  bool Number(int* out) {
    SkipBlanks();
    bool minus = false;
    if (Peek() == '-') {
      minus = true;
      ++at_;
    }
    int count = 0;
    long value = 0;
    while (at_ < end_ && *at_ >= '0' && *at_ <= '9') {
      value = value * 10 + (*at_ - '0');
      if (value > kLargest) value = kLargest;
      ++count;
      ++at_;
    }
    if (count == 0) return false;
    SkipBlanks();
    *out = static_cast<int>(minus ? -value : value);
    return true;
  }
  bool Take(char c) {
    if (Peek() != c || at_ == end_) return false;
    ++at_;
    return true;
  }
  // Only blank lines (spaces, tabs, CR, LF) left.
  bool OnlyBlankLeft() const {
    for (const char* p = at_; p < end_; ++p) {
      if (!Blank(*p) && *p != '\r' && *p != '\n') return false;
    }
    return true;
  }

 private:
  const char* at_;
  const char* end_;
};

}  // namespace

bool ParseSavedNumbers(const char* text, int length, const NumberLayout& layout, int* values) {
  if (length >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0) {
    text += 3;
    length -= 3;
  }
  Cursor c(text, length);
  if (layout.header && !c.SkipLine()) return false;
  for (int line = 0; line < layout.lines; ++line) {
    for (int field = 0; field < layout.fields; ++field) {
      if (field > 0 && !c.Take(',')) return false;
      if (!c.Number(&values[line * layout.fields + field])) return false;
    }
    if (!c.LineEnd(line + 1 == layout.lines)) return false;
  }
  return c.OnlyBlankLeft();
}

bool LoadSavedNumbers(const char* path, const NumberLayout& layout, int* values) {
  const int file = FileOpen(path);
  if (file == 0) {
    std::printf("readError");
    std::fflush(stdout);
    return false;
  }
  static char text[kSavedTextMax];
  int length = 0;
  bool whole = ReadWhole(file, text, &length);
  FileClose(file);
  if (whole && ParseSavedNumbers(text, length, layout, values)) return true;

  char aside[256] = "";
  const bool setAside = SetAsideSaveFile(path, aside, sizeof aside) == 0;
  ReportDamagedSave(path, setAside ? aside : nullptr);
  const int shipped = FileOpenShipped(path);
  if (shipped == 0) return false;
  whole = ReadWhole(shipped, text, &length);
  FileClose(shipped);
  return whole && ParseSavedNumbers(text, length, layout, values);
}

int ClampSaved(int value, int lo, int hi, int* moved) {
  if (value >= lo && value <= hi) return value;
  ++*moved;
  return value < lo ? lo : hi;
}

void ReportClamped(const char* path, int moved) {
  if (moved == 0) return;
  std::fprintf(stderr, "polarim: %s: %d value%s outside the range the game uses, brought into it\n", path,
               moved, moved == 1 ? " was" : "s were");
}
