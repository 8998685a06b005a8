// Stage flow: start and restart, the opening hold and pan, the follow camera and its clamps, the
// countdown and the goal test.
#include <cstdlib>
#include <string>

#include "frontend/stage_select.h"
#include "scenes/stage_scene.h"
#include "stage/stage_fixture.h"
#include "stage/stage_tables.h"
#include "support/replay_run.h"

namespace {

// 80 columns (6400 px), 8 rows; ground on the last two rows, the start point at column 3.
std::string WideMap(char extra = '.', int extraColumn = 10) {
  std::string text;
  for (int r = 0; r < 8; ++r) {
    std::string row(80, r >= 6 ? 'T' : '.');
    if (r == 4) row[3] = 'p';
    if (r == 5) row[extraColumn] = extra;
    text += row;
    if (r < 7) text += "\n";
  }
  return text;
}

class StageFlow : public StageWorld {
 protected:
  void Start(const std::string& map) {
    WriteMap(map);
    StageRun.StageIndex = 0;
    StartStage();
  }
  void Play(int frames, std::initializer_list<Button> held = {}) {
    for (int i = 0; i < frames; ++i) {
      Input(held);
      UpdateStagePlay();
    }
  }
};

TEST_F(StageFlow, StartSetsTheStageValues) {
  Start(WideMap());
  EXPECT_EQ(StageRun.MapWidth, 6400);
  EXPECT_EQ(StageRun.TimeLeft, 150);
  EXPECT_EQ(StageRun.TimeLimit, 150);
  EXPECT_EQ(StageRun.GoalX, 6240);
  EXPECT_EQ(StageRun.GoalY, -200);
  EXPECT_EQ(StageRun.CameraX, 5940);
  EXPECT_EQ(StageRun.CameraY, 0);
  EXPECT_EQ(StageRun.FrameCount, 0);
  EXPECT_EQ(StageRun.TimerRunning, 1);
  EXPECT_EQ(Player.x, 280);
  EXPECT_EQ(Player.y, 280);
  EXPECT_EQ(Player.state, kPlayerNormal);
  EXPECT_EQ(Brightness, 255);
}

TEST_F(StageFlow, OpeningHoldsThenPansBackToTheHeroine) {
  Start(WideMap());
  Play(120, {kRight});
  EXPECT_EQ(Player.x, 280);  // walking is ignored while the goal is shown
  EXPECT_EQ(StageRun.CameraX, 5940);
  EXPECT_EQ(StageRun.TimeLeft, 150);
  Play(120, {kRight});
  EXPECT_NEAR(StageRun.CameraX, 280, 1e-6);  // the pan ends on her x
  EXPECT_EQ(StageRun.PanStepX, 0);
  EXPECT_EQ(StageRun.TimeLeft, 150);  // no countdown during the opening
  Play(60);
  EXPECT_EQ(StageRun.TimeLeft, 149);
  EXPECT_EQ(StageRun.ClearTime, 1);
  EXPECT_EQ(StageRun.CameraX, 0);  // near the left end the camera is clamped
}

TEST_F(StageFlow, CameraClamps) {
  StageRun.MapWidth = 6400;
  StageRun.MapHeight = 1600;
  struct Case {
    double x, y, startX, startY, cameraX, cameraY;
  } cases[] = {
      {100, 100, 77, 77, 0, 0},
      {6000, 1000, 0, 0, 5650, 700 / 3.0},  // right band, middle band vertically
      {6399, 1300, 0, 0, 5650, 1000},       // bottom band
      {6400, 1600, 12, 34, 12, 34},         // outside: unchanged
      {-1, -1, 12, 34, 12, 34},
      {1000, 500, 300, 0, 300 + (650 - 300) / 3.0, 200 / 3.0},
  };
  for (const Case& c : cases) {
    Player.x = c.x;
    Player.y = c.y;
    StageRun.CameraX = c.startX;
    StageRun.CameraY = c.startY;
    FollowCamera();
    EXPECT_DOUBLE_EQ(StageRun.CameraX, c.cameraX) << c.x;
    EXPECT_DOUBLE_EQ(StageRun.CameraY, c.cameraY) << c.y;
  }
}

TEST_F(StageFlow, BombHoldsTheCamera) {
  StageRun.MapWidth = 6400;
  StageRun.MapHeight = 1600;
  Player.x = 3000;
  Player.y = 800;
  StageRun.CameraX = 100;
  Input({kBomb});
  FollowCamera();
  EXPECT_EQ(StageRun.CameraX, 100);
  Input({});
  FollowCamera();
  EXPECT_DOUBLE_EQ(StageRun.CameraX, 100 + (3000 - 350 - 100) / 3.0);
}

TEST_F(StageFlow, GoalNeedsToBeStrictlyWithinAHundred) {
  Start(WideMap());
  StageRun.FrameCount = 300;
  Player.x = StageRun.GoalX + 100;
  Player.y = StageRun.GoalY;
  CheckGoal();
  EXPECT_EQ(GameState, 21);
  Player.x -= 0.01;
  CheckGoal();
  EXPECT_EQ(GameState, 22);
  EXPECT_EQ(StageRun.FrameCount, 0);
  EXPECT_EQ(UnlockFlags[0], 1);
  EXPECT_TRUE(data.Exists("list/select.lst"));
}

TEST_F(StageFlow, RestartKeepsOneCopyOfPlacedObjects) {
  Start(WideMap('_', 20) + "o");
  EXPECT_EQ(FindFreeSled(), 1);
  StageRun.FrameCount = 900;
  Player.x = 2000;
  RestartStage();
  EXPECT_EQ(FindFreeSled(), 1);
  EXPECT_EQ(FindFreeDriftPlatform(), 1);
  EXPECT_EQ(StageRun.FrameCount, 0);
  EXPECT_EQ(StageRun.CameraX, 5940);
  EXPECT_EQ(Player.x, 280);  // back at the start point
  EXPECT_EQ(Player.hp, Player.maxHp);
}

TEST_F(StageFlow, MissingMapShowsTheBoxAndPlaysOnEmpty) {
  testing::internal::CaptureStderr();
  StageRun.StageIndex = 5;
  StartStage();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("マップデータ読み込みエラー"), std::string::npos);
  EXPECT_EQ(Cell(0, 0).solid, 0);
  Play(5);  // nothing stops the frame
  EXPECT_EQ(StageRun.FrameCount, 5);
}

TEST_F(StageFlow, FreePlayRunsEveryPass) {
  Start(WideMap('A'));
  Play(300);
  EXPECT_EQ(StageRun.FrameCount, 300);
  EXPECT_EQ(Player.state, kPlayerNormal);
  EXPECT_EQ(Player.y, 450);  // standing on the ground of row 6
}

}  // namespace

namespace {

// Every stage's own map starts the heroine inside the map (most stages at their left end; stage 3 starts
// at the right and walks its lake leftwards first) and has a goal launcher that throws her through the
// stage's goal point.
TEST_F(StageFlow, EveryStageMapEndsInALauncherUnderItsGoal) {
  for (int stage = 0; stage < kStageCount; ++stage) {
    SCOPED_TRACE(stage + 1);
    const std::string map =
        testing_support::ReadSourceFile("dat/blockmat/b-st" + std::to_string(stage) + "-0.map");
    ASSERT_FALSE(map.empty());
    WriteMap(map, stage);
    StageRun.StageIndex = stage;
    StartStage();
    EXPECT_GT(StageRun.StartX, 0);
    EXPECT_LT(StageRun.StartX, StageRun.MapWidth);
    int launcherColumn = -1, launcherRow = -1;
    for (int r = 0; r < StageRun.MapRows; ++r)
      for (int c = 0; c < StageRun.MapColumns; ++c)
        if (Cell(r, c).behaviour == kBehaviourGoalLauncher) launcherColumn = c, launcherRow = r;
    ASSERT_GE(launcherColumn, 0);
    // Held centred on it, she rises about 990 px: the goal must be within reach of that flight.
    EXPECT_LT(std::abs(80.0 * launcherColumn + 40 - StageRun.GoalX), 50);
    EXPECT_LT(80.0 * launcherRow - 30 - 990, StageRun.GoalY + 90);
  }
}

}  // namespace
