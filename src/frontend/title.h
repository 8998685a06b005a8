#pragma once
extern int TitleCursor;
extern int TitlePhase;
void LoadTitleImages();
void RunTitle();
// The cursor bar, shared with the options screen.
int TitleCursorBarImage();
