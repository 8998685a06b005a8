// Window or full screen at start-up.
#pragma once

#include "shell/command_line.h"

// The start-up question: 1 full screen, 0 a window, -1 when no box could be shown.
using ScreenQuestion = int (*)();
int AskFullScreen();

// Whether this run starts in a window: --window or --fullscreen decide for this run alone; without them
// the answer kept in the player's settings, and without one the question, whose answer is kept (an
// unanswerable question plays in a window and asks again next time).
bool StartsWindowed(GameOptions::Screen choice, ScreenQuestion ask);
