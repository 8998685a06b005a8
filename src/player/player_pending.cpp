// Placeholder until the heroine's drawing lands.
#include "player/draw_stage.h"
void DrawStageScene() {}
void LoadPlayerImages() {}
