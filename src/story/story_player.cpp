// Playing a story script: text types itself one character a frame (a full-width one in Japanese);
// Attack completes or turns the page, Anchor held fast-forwards.
#include <cstdio>
#include <cstring>

#include "core/input.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "media/media.h"
#include "story/shift_jis.h"
#include "story/story.h"
#include "story/story_wrap.h"

StoryPlayerState Story;
int StoryBackgrounds[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int StoryPortraits[100];
int StoryNamePlates[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

namespace {

struct PortraitTableInit {
  PortraitTableInit() {
    for (int& p : StoryPortraits) p = -1;
  }
} portraitTableInit;

// The story pictures that exist: ten backgrounds, nine characters (the heroine, the fox, the lamp keeper
// and the six bosses) with three expressions each.
constexpr int kBackgroundsMade = 10;
constexpr int kCharactersMade = 9;
constexpr int kExpressionsMade = 3;

// The end marker line, or past the table: nothing further may be read. An English line may begin with
// an X, so there only the marker line itself counts.
bool AtScriptEnd(int line) {
  if (line >= kScriptLines) return true;
  const char* text = Script[line].text;
  return text[0] == 'X' && (!ScriptIsUtf8 || text[1] == '\0');
}

// The byte that ends a page where the player waits for a confirmation.
int PageEnd() { return ScriptIsUtf8 ? kUtf8PageEnd : 'C'; }

int ByteAt(int line, int offset) {
  if (line >= kScriptLines || offset < 0 || offset >= 255) return 0;
  return static_cast<unsigned char>(Script[line].text[offset]);
}

void NextScreenLine() {
  if (Story.screenLine < kScreenLines - 1) {
    ++Story.screenLine;
  } else {
    // A page of more than five lines: the oldest line scrolls away.
    memmove(Story.screen[0], Story.screen[1], sizeof Story.screen[0] * (kScreenLines - 1));
  }
  Story.screen[Story.screenLine][0] = '\0';
}

// Copies the character at the current position to the screen line; its bytes stay at the same offset.
// A Japanese character is two bytes; an English one is a whole UTF-8 sequence.
void TypeCharacter() {
  const int p = Story.offset;
  const int size = ScriptIsUtf8 ? Utf8Length(static_cast<unsigned char>(Script[Story.line].text[p])) : 2;
  if (p + size >= 256) {
    Story.offset = 255;  // a line that never ends: treat its rest as empty
    return;
  }
  char* screen = Story.screen[Story.screenLine];
  const size_t length = strlen(screen);
  if (length < static_cast<size_t>(p)) memset(screen + length, ' ', p - length);
  for (int k = 0; k < size; ++k) screen[p + k] = Script[Story.line].text[p + k];
  screen[p + size] = '\0';
  Story.offset = p + size;
}

void NextScriptLine() {
  Story.offset = 0;
  Story.line += 1;
}

void TurnPage() {
  Story.offset = 0;
  Story.screenLine = 0;
  Story.line += 1;
  for (auto& line : Story.screen) line[0] = '\0';
}

void CompletePage() {
  while (!AtScriptEnd(Story.line) && ByteAt(Story.line, Story.offset) != PageEnd()) {
    if (ByteAt(Story.line, Story.offset) == 0) {
      NextScriptLine();
      NextScreenLine();
      continue;
    }
    TypeCharacter();
  }
}

void ConfirmOrFastForward() {
  if (ByteAt(Story.line, Story.offset) == PageEnd()) {
    TurnPage();
  } else {
    CompletePage();
  }
}

void FillSlots() {
  const ScriptLine& s = Script[Story.line < kScriptLines ? Story.line : kScriptLines - 1];
  Story.slots[0] = {s.leftShown, s.leftSpeaking, 0, s.leftCharacter, s.leftExpression, s.leftX, s.leftY};
  Story.slots[1] = {s.rightShown,      s.rightSpeaking, 0,       s.rightCharacter,
                    s.rightExpression, s.rightX,        s.rightY};
}

int PortraitImage(const PortraitSlot& slot) {
  const int index = slot.character * 10 + slot.expression;
  return index >= 0 && index < 100 ? StoryPortraits[index] : -1;
}

void DrawStory() {
  const ScriptLine& s = Script[Story.line < kScriptLines ? Story.line : kScriptLines - 1];
  SetDrawTint(255, 255, 255);
  if (s.background >= 0 && s.background < 10) DrawImage(0, 0, StoryBackgrounds[s.background], 1);
  for (const PortraitSlot& slot : Story.slots) {
    if (slot.shown != 1) continue;
    if (slot.speaking == 0) SetDrawTint(123, 123, 123);
    DrawImageRotated(slot.x, slot.y, 1.0, 0.0, PortraitImage(slot), 1, slot.mirror);
    SetDrawTint(255, 255, 255);
  }
  for (const PortraitSlot& slot : Story.slots) {
    if (slot.shown == 1 && slot.speaking == 1 && slot.character >= 0 && slot.character < 10) {
      DrawImage(10, 350, StoryNamePlates[slot.character], 1);
    }
  }
  SetDrawTint(255, 255, 255);
}

}  // namespace

void LoadStoryImages() {
  // Once: again only when the pictures were missing or the media layer has started afresh since.
  if (GetImageSize(StoryBackgrounds[0], nullptr, nullptr) == 0) return;
  char path[64];
  for (int b = 0; b < kBackgroundsMade; ++b) {
    snprintf(path, sizeof path, "dat/img/adv/bg%d.png", b);
    StoryBackgrounds[b] = LoadImageFile(path);
  }
  for (int c = 0; c < kCharactersMade; ++c) {
    snprintf(path, sizeof path, "dat/img/adv/name%d.png", c);
    StoryNamePlates[c] = LoadImageFile(path);
    for (int e = 0; e < kExpressionsMade; ++e) {
      snprintf(path, sizeof path, "dat/img/adv/ch%d_%d.png", c, e);
      StoryPortraits[c * 10 + e] = LoadImageFile(path);
    }
  }
}

void PlayStory(int nextState) {
  if (Pressed(kAttack)) ConfirmOrFastForward();
  if (Held(kAnchor)) ConfirmOrFastForward();

  if (!AtScriptEnd(Story.line)) {
    const int b = ByteAt(Story.line, Story.offset);
    if (b == 0) {
      NextScreenLine();
      NextScriptLine();
    } else if (b != PageEnd()) {
      TypeCharacter();
    }
  }

  FillSlots();
  DrawStory();

  if (AtScriptEnd(Story.line)) {
    Story = StoryPlayerState{};
    GameState = nextState;
    return;
  }
  for (int i = 0; i <= Story.screenLine; ++i) {
    if (ScriptIsUtf8) {
      DrawFormatText(60, 435 + 30 * i, ColorWhite, FontMedium, "%s", Story.screen[i]);
      continue;
    }
    char utf8[768];
    ShiftJisToUtf8(Story.screen[i], utf8, sizeof utf8);
    DrawFormatText(60, 435 + 30 * i, ColorWhite, FontMedium, "%s", utf8);
  }
  StageRun.FrameCount += 1;
}
