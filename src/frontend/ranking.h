// Clear time and the per-stage ranking.
#pragma once
extern int RankTable[6][10];
extern int NewPlace;
void LoadRankImages();
void LoadRanking();
void SaveRanking();
int InsertClearTime(int stage);
void DrawRankRow(int place, int stage);
void RunClearSequence();
