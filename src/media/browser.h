// The browser edition's side of the media layer: the page owns the frame, and the save folder lives in
// the browser's storage. Everything here does nothing outside a browser build.
#pragma once

// Hands the loop to the browser: `frame` runs once per animation frame of the page, from now on. In a
// browser build it never returns; elsewhere it returns at once.
void RunBrowserFrames(void (*frame)(void* user), void* user);
// Stops the browser's frame callback (the game has ended).
void StopBrowserFrames();
// Writes what the game saved through to the browser's persistent storage.
void SyncSaveFolder();
