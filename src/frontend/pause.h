#pragma once
extern int PauseCapture;
extern int StagePauseCursor, BossPauseCursor;
void UpdatePause();
void PauseMenu(const char* const* items, int* cursor);
