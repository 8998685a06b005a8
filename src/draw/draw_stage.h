// The stage's fixed drawing order and the head-up display.
#pragma once
void DrawStageScene();
