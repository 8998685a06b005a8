// Story scenes: CSV dialogue scripts and their player.
#pragma once

constexpr int kScriptLines = 128;  // 127 from the file, then the end marker
constexpr int kScreenLines = 5;

struct ScriptLine {
  int background;
  int leftCharacter, rightCharacter;
  int leftExpression, rightExpression;
  int leftShown, rightShown;
  int leftSpeaking, rightSpeaking;
  char label[50];
  char text[256];  // Shift-JIS, two bytes a character, "C" ends a page; English: UTF-8, kUtf8PageEnd
  int leftX, rightX;
  int leftY, rightY;
};
extern ScriptLine Script[kScriptLines];
// The script in the table is an English one: UTF-8 text wrapped to the text box, one script line per
// screen line (see story_wrap.h).
extern bool ScriptIsUtf8;

struct PortraitSlot {
  int shown, speaking, mirror, character, expression, x, y;
};

struct StoryPlayerState {
  int line;        // current script line
  int offset;      // byte offset in its text
  int screenLine;  // 0..4
  char screen[kScreenLines][256];
  PortraitSlot slots[2];
};
extern StoryPlayerState Story;

// Images: backgrounds by number, portraits by character x 10 + expression, name plates by character.
// Loaded by the first script load; a missing picture draws nothing.
extern int StoryBackgrounds[10];
extern int StoryPortraits[100];
extern int StoryNamePlates[10];
void LoadStoryImages();

void LoadStory(int stage, int part);
void PlayStory(int nextState);
