// Placeholder until the stage select and the ranking land.
#include "frontend/ranking.h"
#include "frontend/stage_select.h"
int UnlockFlags[6];
int SelectCursor, SelectFade, PreviewStage;
int RankTable[6][10];
int NewPlace;
void LoadSelectImages() {}
void LoadUnlocks() {}
void SaveUnlocks() {}
void RunStageSelect() {}
void LoadRankImages() {}
void LoadRanking() {}
void SaveRanking() {}
int InsertClearTime(int) { return 10; }
void DrawRankRow(int, int) {}
void RunClearSequence() {}
