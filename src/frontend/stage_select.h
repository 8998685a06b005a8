// Stage select and the unlock list.
#pragma once
extern int UnlockFlags[6];
extern int SelectCursor;
extern int SelectFade;
extern int PreviewStage;
void LoadSelectImages();
void LoadUnlocks();
void SaveUnlocks();
void RunStageSelect();
