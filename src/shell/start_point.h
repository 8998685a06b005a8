// Where a run begins instead of the splash: a stage, a boss area or a story part (for practice and tests).
#pragma once

struct StartPoint {
  enum Kind { kSplash, kStage, kBoss, kStory };
  Kind kind = kSplash;
  int stage = 0;  // 1..6
  int part = 0;   // story part 1..4
};

// The option's help lines, shared by the game and the replay runner.
extern const char kStartOptionHelp[];

// Reads "stage:S", "boss:S" or "story:S:P" (S 1..6, P 1..4); false, with `out` unchanged, for anything
// else.
bool ParseStartPoint(const char* text, StartPoint* out);
// The next run reset (the one that follows boot loading) goes to `point` instead of the splash.
void SetStartPoint(const StartPoint& point);
// Called right after the run reset: when a start point is pending, sends the game there, once.
void ApplyStartPoint();
