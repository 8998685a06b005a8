// Placeholder steps until the stage world lands; replaced file by file.
#include "stage/stage_run.h"

StageRunRecord StageRun;
void ResetHeroForRun() {}
void ResetHeroForStage() {}
void StartStage() {}
void RestartStage() {}
void UpdateStagePlay() {}
void StartBossArea() {}
void UpdateBossFight() {}
void UpdateBossDefeated() {}
void LoadBootStageImages() {}
