// A whole ride through the replay runner: a sled down a slope, then a drifting platform across a pit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/replay_run.h"

namespace {

using testing_support::RunReplayScript;
using testing_support::TempDataDir;
using testing_support::Trace;

// The heroine starts above a sled resting on two flat slope cells; the slope then drops at 45 degrees
// to a wall. Below, ground leads to a drifting platform over a two-cell pit.
const char* const kRideMap =
    "....................\n"
    ".p..................\n"
    "._..................\n"
    ".zzW................\n"
    "....W...............\n"
    ".....W..............\n"
    "......W.............\n"
    ".......##...........\n"
    "TTTTTTTTTTTTo..TTTTT\n"
    "....................";

// Start stage 1 from the title; ride without input; then walk right onto the platform, push it across
// the pit and jump off to the far side.
const char* const kRideInput =
    "2 Z\n"
    "70 Z\n"
    "300-700 RIGHT\n"
    "470-495 UP\n";

double Step(const Trace& t, size_t f, const char* column) { return t.At(f, column) - t.At(f - 1, column); }

TEST(SledReplay, RidesASledDownASlopeThenADriftingPlatform) {
  TempDataDir data("ride");
  data.Write("blockmat/b-st0-0.map", kRideMap);
  const auto r = RunReplayScript(data, kRideInput, 620);
  ASSERT_EQ(r.exitCode, 0);
  const Trace& t = r.trace;
  ASSERT_EQ(t.rows.size(), 620u);
  const long start = t.FirstWhere("GameState", 21);
  ASSERT_GT(start, 0);

  // Landed on the sled she is held 10 px left of its centre (x 120) and carried along the flat cells at
  // 2 px a frame, her own speed 0, with nothing held.
  const long boarded = t.FirstWhere("x", 110, start);
  ASSERT_GT(boarded, start);
  int flatFrames = 0;
  double fastest = 0;
  for (size_t f = boarded + 1; f < 295; ++f) {
    EXPECT_EQ(t.At(f, "vx"), 0) << "frame " << f;
    const double dx = Step(t, f, "x");
    flatFrames += dx == 2 && Step(t, f, "y") == 0;
    fastest = std::max(fastest, std::hypot(dx, Step(t, f, "y")));
  }
  EXPECT_GT(flatFrames, 30);
  EXPECT_GT(fastest, 10);  // sped up on the slope (12 px a frame at most)
  EXPECT_LE(fastest, 12.5);
  EXPECT_GT(t.At(294, "x"), 540);  // down at the wall, 420 px further right
  EXPECT_GT(t.At(294, "y"), 480);

  // On the platform: held centred, pushed right 2.5 px a frame, sinking 1 px a frame.
  int pushedFrames = 0;
  for (size_t f = 400; f < 470; ++f) pushedFrames += Step(t, f, "x") == 2.5 && Step(t, f, "y") == 1;
  EXPECT_GE(pushedFrames, 40);

  // Jumped off to the far ground (surface 650: her centre at 610), unhurt.
  EXPECT_EQ(t.At(600, "y"), 610);
  EXPECT_GT(t.At(600, "x"), 1400);
  EXPECT_EQ(t.At(619, "playerState"), 3);
  EXPECT_EQ(t.At(619, "hp"), 294);
}

}  // namespace
