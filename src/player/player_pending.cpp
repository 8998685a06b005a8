// Placeholder until the stage's drawing lands.
#include "player/draw_stage.h"
void DrawStageScene() {}
