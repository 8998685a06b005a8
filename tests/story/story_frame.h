// One frame of the story player with these keys held, as the main loop runs it.
#pragma once
#include <initializer_list>

#include "core/input.h"
#include "media/media.h"
#include "story/story.h"

inline void PlayStoryFrame(std::initializer_list<int> keys, int nextState = 19) {
  unsigned char snapshot[256] = {};
  for (int k : keys) snapshot[k] = 1;
  SetScriptedInput(snapshot, 0, 0);
  UpdateKeyCounts();
  UpdatePadCounts();
  PlayStory(nextState);
}
