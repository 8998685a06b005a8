// The browser's frame callback and persistent storage (Emscripten); nothing on the desktop.
#include "media/browser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

void RunBrowserFrames(void (*frame)(void* user), void* user) {
  // 0 frames per second: the page's animation frames drive the loop, which keeps its own 60 Hz step.
  emscripten_set_main_loop_arg(frame, user, 0, 1);
}

void StopBrowserFrames() { emscripten_cancel_main_loop(); }

void SyncSaveFolder() {
  // The page mounted the save folder from IndexedDB before the game started; this writes it back.
  EM_ASM({
    FS.syncfs(
        false, function(error) {
          if (error) console.warn('Polarim: the saves could not be stored in the browser: ' + error);
        });
  });
}

#else

void RunBrowserFrames(void (*)(void*), void*) {}
void StopBrowserFrames() {}
void SyncSaveFolder() {}

#endif
