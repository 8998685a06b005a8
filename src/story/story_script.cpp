// Reading a story script: fifteen comma-separated columns a line, '/' lines are comments.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "media/media.h"
#include "story/story.h"

ScriptLine Script[kScriptLines];

namespace {

constexpr int kEndOfFile = 255;

int OneDigit(int file) {
  const char digit[2] = {static_cast<char>(FileGetc(file)), '\0'};
  FileGetc(file);  // the separator, whatever it is
  return atoi(digit);
}

int FourChars(int file) {
  char field[6] = {};
  for (int i = 0; i < 5; ++i) {
    const int c = FileGetc(file);
    if (c == ',' || c == kEndOfFile) break;
    field[i] = static_cast<char>(c);
  }
  return atoi(field);
}

// The label runs to the first ','; comment lines met on the way are skipped whole.
void ReadLabel(int file, char* label) {
  int length = 0;
  while (!FileEof(file)) {
    const int c = FileGetc(file);
    if (c == kEndOfFile || c == ',') break;
    if (c == '/') {
      int skipped;
      do {
        skipped = FileGetc(file);
      } while (skipped != '\n' && skipped != kEndOfFile);
      continue;
    }
    if (length < 49) label[length++] = static_cast<char>(c);
  }
  label[length] = '\0';
}

}  // namespace

void LoadStory(int stage, int part) {
  LoadStoryImages();
  char path[64];
  snprintf(path, sizeof path, "dat/adv/%d_%d.csv", stage, part);
  const int file = FileOpen(path, 0);
  if (file == 0) {
    DebugPrint("adv read error\n");
    return;
  }
  int count = 0;
  while (!FileEof(file) && count < kScriptLines - 1) {
    ScriptLine& s = Script[count];
    ReadLabel(file, s.label);
    if (FileEof(file)) break;  // only comments or blank bytes were left
    s.background = OneDigit(file);
    s.leftCharacter = OneDigit(file);
    s.leftShown = OneDigit(file);
    s.leftSpeaking = OneDigit(file);
    s.leftExpression = OneDigit(file);
    s.leftX = FourChars(file);
    s.leftY = FourChars(file);
    s.rightCharacter = OneDigit(file);
    s.rightShown = OneDigit(file);
    s.rightSpeaking = OneDigit(file);
    s.rightExpression = OneDigit(file);
    s.rightX = FourChars(file);
    s.rightY = FourChars(file);
    s.text[0] = '\0';
    FileGets(s.text, sizeof s.text, file);
    ++count;
  }
  // The end marker goes into the line after the last one read. It keeps that line's picture and
  // portraits: the frame that meets the marker still draws the last page behind the text box.
  ScriptLine& end = Script[count];
  end = count > 0 ? Script[count - 1] : ScriptLine{};
  strcpy(end.text, "X");
  FileClose(file);
}
