// What every scene and every play file shares: the scene number, its timer, the fade level, the boot
// fonts and colours, and the exit flag.
#pragma once

extern int GameState;
extern int SceneTimer;
extern int Brightness;

// Fonts and colours made at boot.
extern int FontSmall;   // size 20
extern int FontMedium;  // size 25
extern int FontLarge;   // size 50
extern unsigned ColorWhite, ColorRed, ColorGreen, ColorNearBlack;

// The full route (`--campaign`): story scenes and boss fights between the stages, and a story ending.
// Off, the game runs the trial edition's route: from the title or a cleared goal straight to the next
// stage start or the ending picture.
extern bool CampaignRoute;

// Set by the exit countdown when the process should end (the code to end with).
extern bool ExitRequested;

// The heroine's lives, read when the run decides whether stage 6 follows (kept with her record).
int HeroLivesLeft();
