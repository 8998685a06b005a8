// The one main loop, shared by the game and the replay runner.
#pragma once

struct MainLoopHooks {
  // Before the input update of frame `frame`; return false to stop the loop.
  bool (*beforeFrame)(void* user, long frame) = nullptr;
  // After the scene step and before the frame wait (the back buffer holds the frame).
  void (*afterScene)(void* user, long frame) = nullptr;
  void* user = nullptr;
};

// Starts the media layer and the screen; -1 when the media layer cannot start.
int StartGameScreen();
// How a frame of the loop ended: shown (the caller waits and presents it), the loop stopped (the window
// closed or a hook ended it; the media layer is still up), or the game exited itself (already shut down).
enum class FrameEnd { kShow, kStop, kExited };
// One pass of the loop up to the frame wait: input, the scene step and the hooks.
FrameEnd RunFrame(const MainLoopHooks& hooks, long frame);
// Runs frames until the window closes, a hook stops it or the game exits itself.
// Returns the process exit code (0 on a normal end).
int RunMainLoop(const MainLoopHooks& hooks);
// Frames run by the loop so far.
long LoopFrames();
