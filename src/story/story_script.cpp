// Reading a story script: fifteen comma-separated columns a line, '/' lines are comments.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/language.h"
#include "core/scene.h"
#include "media/media.h"
#include "story/story.h"
#include "story/story_wrap.h"

ScriptLine Script[kScriptLines];
bool ScriptIsUtf8;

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

int MeasureStoryText(const char* utf8) { return MeasureFormatText(FontMedium, "%s", utf8); }

// An English script: each line's text is wrapped into as many script lines as it needs (each with the
// same pictures), and its page end ("C" after the last character) becomes the in-memory marker. Lines
// that no longer fit the table are dropped.
int WrapEnglishScript(int count) {
  static ScriptLine wrapped[kScriptLines];
  static char pieces[kScreenLines * 4][256];
  constexpr int kMaxPieces = static_cast<int>(sizeof pieces / sizeof pieces[0]);
  int out = 0;
  for (int i = 0; i < count; ++i) {
    char* text = Script[i].text;
    size_t n = strlen(text);
    while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == ' ')) text[--n] = '\0';
    const bool endsPage = n > 0 && text[n - 1] == 'C';
    if (endsPage) text[--n] = '\0';
    while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
    int made =
        WrapStoryText(text, kStoryTextWidth, MeasureStoryText, pieces[0], sizeof pieces[0], kMaxPieces);
    if (made > kMaxPieces) made = kMaxPieces;
    for (int k = 0; k < made && out < kScriptLines - 1; ++k) {
      wrapped[out] = Script[i];
      const char pageEnd[2] = {endsPage && k == made - 1 ? kUtf8PageEnd : '\0', '\0'};
      snprintf(wrapped[out].text, sizeof wrapped[out].text, "%.254s%s", pieces[k], pageEnd);
      ++out;
    }
  }
  for (int i = 0; i < out; ++i) Script[i] = wrapped[i];
  return out;
}

}  // namespace

void LoadStory(int stage, int part) {
  LoadStoryImages();
  char path[64];
  // The English script where the player reads English and it exists; the Japanese one otherwise.
  int file = 0;
  ScriptIsUtf8 = false;
  if (CurrentLanguage() == Language::kEnglish) {
    snprintf(path, sizeof path, "dat/lang/en/adv/%d_%d.csv", stage, part);
    file = FileOpen(path, 0);
    ScriptIsUtf8 = file != 0;
  }
  snprintf(path, sizeof path, "dat/adv/%d_%d.csv", stage, part);
  if (file == 0) file = FileOpen(path, 0);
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
  if (ScriptIsUtf8) count = WrapEnglishScript(count);
  // The end marker goes into the line after the last one read. It keeps that line's picture and
  // portraits: the frame that meets the marker still draws the last page behind the text box.
  ScriptLine& end = Script[count];
  end = count > 0 ? Script[count - 1] : ScriptLine{};
  strcpy(end.text, "X");
  FileClose(file);
}
