// Placeholder until the story player lands.
#include "story/story.h"
#include "shell/scene.h"
void LoadStory(int, int) {}
void PlayStory(int nextState) { GameState = nextState; }
