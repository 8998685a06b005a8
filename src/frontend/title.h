#pragma once
extern int TitleCursor;
extern int TitlePhase;
void LoadTitleImages();
void RunTitle();
