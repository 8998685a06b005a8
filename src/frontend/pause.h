#pragma once
extern int PauseCapture;
extern int StagePauseCursor, BossPauseCursor;
void UpdatePause();
void PauseMenu(const char* const* items, int* cursor);
// After UpdatePause: when the window has lost the focus in stage play or a boss fight, the pause opens
// as if Start were pressed (unless the player turned that off).
void PauseOnFocusLoss();
