/*
 * Storage for the shared scene globals; fonts are -1 until made.
 */
#include "core/scene.h"

int GameState;
int SceneTimer;
int Brightness;
int FontSmall = -1, FontMedium = -1, FontLarge = -1;
unsigned ColorWhite, ColorRed, ColorGreen, ColorNearBlack;
bool ExitRequested;
bool CampaignRoute;
