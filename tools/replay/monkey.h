// Seeded random play: the runner makes its own input from a seed and checks the game's invariants
// after every frame.
#pragma once
#include <cstdint>
#include <string>

#include "shell/start_point.h"

// The runner's exit code when an invariant breaks.
constexpr int kMonkeyInvariantBroken = 3;

class Monkey {
 public:
  explicit Monkey(uint32_t seed);
  // Each new run goes back to `home` (the run's --start) instead of the splash, so play stays in the
  // chosen stage or boss area through pause exits, game overs and endings.
  void StayAt(const StartPoint& home) {
    home_ = home;
    stay_ = true;
  }
  // The pause is pressed a sixteenth as often in stage play and boss fights, so they run long.
  void RarePause() { rarePause_ = true; }
  // The keys and joypad bits held in the next frame: holds of random length over every input name.
  void Input(unsigned char keys[256], int* padBits);
  // Checks every invariant after a frame's scene step. False with a description when one is broken.
  bool Check(std::string* broken);
  // Puts the title's or the pause's exit back to the run reset, so that play goes on; when staying,
  // points every run reset at the home start.
  void KeepPlaying();
  // Watches the files the game writes (call once the media layer is configured).
  static void WatchWrites();

  long checks() const { return checks_; }
  long exits() const { return exits_; }
  long stageFrames() const { return stageFrames_; }
  long bossFrames() const { return bossFrames_; }
  long homeReturns() const { return homeReturns_; }

 private:
  uint32_t Next();
  uint32_t state_;
  long heldUntil_[32] = {};
  long frame_ = 0;
  long checks_ = 0;
  long exits_ = 0;
  long stageFrames_ = 0;
  long bossFrames_ = 0;
  long homeReturns_ = 0;
  StartPoint home_;
  bool stay_ = false;
  bool rarePause_ = false;
};

// Resident memory of the process in kilobytes (0 where it cannot be read).
long ResidentKilobytes();
