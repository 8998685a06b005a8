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
  char text[256];  // Shift-JIS, two bytes a character; "C" ends a page
  int leftX, rightX;
  int leftY, rightY;
};
extern ScriptLine Script[kScriptLines];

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

// Images: backgrounds by number, portraits by character x 10 + expression, a name plate per slot.
// Nothing loads them in this edition, so they draw nothing.
extern int StoryBackgrounds[10];
extern int StoryPortraits[100];
extern int StoryNamePlates[2];

void LoadStory(int stage, int part);
void PlayStory(int nextState);
