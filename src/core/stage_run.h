// The stage-run record: one stage attempt from its start to its goal.
#pragma once
#include <cstdint>

struct StageRunRecord {
  int MapWidth, MapHeight;  // stage size in px
  int BackgroundWidth;      // scroll period of the background, 1100
  int StageIndex;           // 0..5, stage 1 is 0
  int AreaIndex;            // 0 main area, 1 boss area
  int FrameCount;           // frames since the stage (or boss area) started; also the scenes' counter
  int ClearTime;            // seconds counted down so far in this attempt
  double CameraX, CameraY;  // stage position of the screen's top-left corner
  double StartX, StartY;    // start point
  double GoalX, GoalY;      // goal point
  double PanStepX, PanStepY;
  double PanOriginX, PanOriginY;
  int MapColumns, MapRows;  // grid extent
  int TimeLeft;             // seconds left
  int TimeLimit;            // the stage's time limit in seconds
  int SecondFrames;         // frames towards the next second, 0..59
  int BackgroundIndex;
  uint8_t TimerRunning;
};
extern StageRunRecord StageRun;
