// Where a run begins instead of the splash: a stage, a boss area or a story part (for practice and tests).
#pragma once

#include <string>

struct StartPoint {
  enum Kind { kSplash, kStage, kBoss, kStory };
  Kind kind = kSplash;
  int stage = 0;  // 1..6
  int part = 0;   // story part 1..4
};

// The option's help lines, shared by the game and the replay runner.
extern const char kStartOptionHelp[];

// Reads "stage:S", "boss:S" or "story:S:P" (S 1..6, P 1..4, a part the story has: 1:1, S:2, S:3, and
// the endings 5:4 and 6:4); false, with `out` unchanged and the reason in `why` when given, for anything
// else.
bool ParseStartPoint(const char* text, StartPoint* out, std::string* why = nullptr);
// Whether stage S's story has part P: part 1 opens stage 1 only, parts 2 and 3 come before and after
// every boss, part 4 is the ending after stage 5 (the short one) or stage 6.
bool StoryPartHasScript(int stage, int part);
// The next run reset (the one that follows boot loading) goes to `point` instead of the splash.
void SetStartPoint(const StartPoint& point);
// Called right after the run reset: when a start point is pending, sends the game there, once.
void ApplyStartPoint();
