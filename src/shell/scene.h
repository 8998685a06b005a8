// The scene state machine: one global state number, stepped once per frame.
#pragma once

extern int GameState;
extern int SceneTimer;
extern int Brightness;

// Fonts and colours made at boot.
extern int FontSmall;   // size 20
extern int FontMedium;  // size 25
extern int FontLarge;   // size 50
extern unsigned ColorWhite, ColorRed, ColorGreen, ColorNearBlack;

// Set by the exit countdown when the process should end (the code to end with).
extern bool ExitRequested;

void RunScene();
void LoadBootAssets();
void ResetRun();
void FadeHold(int nextState);
void EndingPicture();
void AdvanceStage();
void ExitCountdown();
int HeroLivesLeft();
