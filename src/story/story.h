// Story scenes: CSV dialogue scripts and their player.
#pragma once
void LoadStory(int stage, int part);
void PlayStory(int nextState);
