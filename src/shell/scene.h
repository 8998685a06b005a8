// The scene state machine: one global state number, stepped once per frame.
#pragma once
#include "core/scene.h"

void RunScene();
void LoadBootAssets();
void ResetRun();
void FadeHold(int nextState);
void EndingPicture();
void AdvanceStage();
void ExitCountdown();
