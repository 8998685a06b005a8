// The browser edition's loop: the page's animation frames drive the game at a fixed 60 Hz step.
#pragma once

// Hands the loop to the browser once the screen is up; in a browser build it does not return.
void RunBrowserLoop();
