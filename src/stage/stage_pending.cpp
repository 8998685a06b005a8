// Placeholder steps until the stage world lands; replaced file by file.
#include "player/player.h"
#include "stage/stage_run.h"
#include "stage/stage_tables.h"

StageRunRecord StageRun;
PlayerRecord Player;
// The background, sled and platform slots start at -1, the no-image value the loaders check before
// deleting.
int BackgroundImages[kBackgroundImageCount] = {-1, -1, -1, -1};
int BlockImages[kBlockImageCount];
int SledImage = -1;
int DriftPlatformImage = -1;
// Each of these steps returns at once and changes no state.
void ResetHeroForRun() {}
void ResetHeroForStage() {}
void StartStage() {}
void RestartStage() {}
void UpdateStagePlay() {}
void StartBossArea() {}
void UpdateBossFight() {}
void UpdateBossDefeated() {}
void LoadBootStageImages() {}
void FollowCamera() {}
void CheckGoal() {}
