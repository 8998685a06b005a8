// Every shipped map and placement list, checked against the rules the stages rely on: nothing the
// heroine can touch is invisible (every solid cell's image is one its stage's loader loads), each main
// area has a start point and ends in a goal launcher under its goal point that the opening hold shows,
// maps stay inside the block grid, and every enemy sits inside its map.
//
// Enemy kinds across the game. Stages 1 to 3 cover:
//   motion kinds 0 walker, 1 bobbing hover, 2 strong bobbing hover, 3 bobbing drift left,
//                4 strong bobbing drift left, 5 fan shooter, 6 wide sway, 7 aimed shooter, 8 hopper,
//                9 quick sway, 10 hopping shooter;
//   shot kinds   0 aimed shot (kinds 7, 10) and 1 fan (kind 5), the two an enemy can start;
//   ice responses 0 big ice, 1 small ice, 2 armoured.
// Stages 4 to 6 repeat them in their own mixes, and stage 6 adds an enemy no ice holds (response 3); the
// last test checks the whole game covers them all.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/stage_run.h"
#include "enemies/placements.h"
#include "media/media.h"
#include "player/player.h"
#include "stage/block.h"
#include "stage/block_map.h"
#include "stage/stage_tables.h"
#include "support/headless.h"
#include "support/replay_run.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBuiltData = fs::path(POLARIM_BINARY_DIR) / "dat";

std::string MapName(int stage, int area) {
  return "blockmat/b-st" + std::to_string(stage) + "-" + std::to_string(area) + ".map";
}

bool Shipped(const std::string& relative) {
  return fs::exists(fs::path(POLARIM_SOURCE_DIR) / "dat" / relative);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
    lines.push_back(text.substr(start, nl - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// The stage image handles die with the media layer; forget them so a later start does not free
// somebody else's image through a stale number.
void ForgetStageImages() {
  for (int& h : BackgroundImages) h = -1;
  for (int& h : BlockImages) h = -1;
  for (int& h : ForegroundFrames) h = -1;
  SledImage = DriftPlatformImage = -1;
}

// The built data tree (the shipped maps and lists beside the generated art), read in place.
class ShippedMaps : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadlessMedia(kBuiltData.string());
    StageRun = StageRunRecord{};
  }
  void TearDown() override {
    MediaEnd();
    ForgetStageImages();
  }

  static bool HaveArt() { return fs::exists(kBuiltData / "img" / "stage1" / "b1.dat"); }

  // Loads the map of (stage, area) as the stage start does, with the stage's images.
  static void Load(int stage, int area) {
    const std::string source = testing_support::ReadSourceFile("dat/" + MapName(stage, area));
    ASSERT_EQ(testing_support::ReadWholeFile((kBuiltData / MapName(stage, area)).string()), source)
        << "the built copy is stale";
    StageRun.StageIndex = stage;
    StageRun.AreaIndex = area;
    ClearBlockGrid();
    ClearSleds();
    ClearDriftPlatforms();
    ASSERT_EQ(LoadBlockMap(), 0);
    RunStageRoutine(kStageImages);
  }

  // Every solid cell, sled and drifting platform is drawn with an image the loader loaded.
  static void ExpectEverythingDrawn() {
    for (int row = 0; row <= StageRun.MapRows && row < kGridRows; ++row) {
      for (int col = 0; col < kGridColumns; ++col) {
        const Block& b = BlockGrid[row][col];
        if (!b.solid) continue;
        SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(col));
        if (b.image >= 0 && b.image < kBlockImageCount) {
          EXPECT_NE(BlockImages[b.image], -1) << "image " << b.image << " is not loaded";
        } else {
          ASSERT_EQ(b.image, 30) << "a solid cell without a picture";
          for (int frame : ForegroundFrames) EXPECT_NE(frame, -1) << "water frames are not loaded";
        }
      }
    }
    for (const Block& s : Sleds) {
      if (s.solid) {
        EXPECT_NE(SledImage, -1) << "a sled in a stage without the sled picture";
      }
    }
    for (const Block& p : DriftPlatforms) {
      if (p.solid) {
        EXPECT_NE(DriftPlatformImage, -1) << "a drifting platform in a stage without its picture";
      }
    }
  }
};

TEST_F(ShippedMaps, SizesStayInsideTheGrid) {
  for (int stage = 0; stage < kStageCount; ++stage) {
    for (int area = 0; area < 2; ++area) {
      if (!Shipped(MapName(stage, area))) continue;
      SCOPED_TRACE(MapName(stage, area));
      const std::vector<std::string> lines =
          Lines(testing_support::ReadSourceFile("dat/" + MapName(stage, area)));
      EXPECT_LE(lines.size(), static_cast<size_t>(kGridRows));
      for (const std::string& line : lines) EXPECT_LT(line.size(), static_cast<size_t>(kGridColumns));
      EXPECT_FALSE(lines.back().empty()) << "a final line feed leaves the map no width";
      for (const std::string& line : lines) {
        EXPECT_LE(line.size(), lines.back().size())
            << "cells right of the last line's width are never updated";
      }
    }
  }
}

TEST_F(ShippedMaps, EveryStageHasAMainAreaWithStartGoalAndItsOpeningView) {
  for (int stage = 0; stage < kStageCount; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage + 1));
    ASSERT_TRUE(Shipped(MapName(stage, 0)));
    const std::vector<std::string> lines = Lines(testing_support::ReadSourceFile("dat/" + MapName(stage, 0)));
    StageRun.StartX = StageRun.StartY = -1;
    Load(stage, 0);
    RunStageRoutine(kStageSetup);

    // The start point: inside the map, with ground somewhere below it.
    ASSERT_NE(StageRun.StartX, -1) << "no 'p'";
    const int startCol = static_cast<int>(StageRun.StartX) / 80;
    const int startRow = static_cast<int>(StageRun.StartY + 40) / 80;
    bool floorBelow = false;
    for (int row = startRow; row <= StageRun.MapRows; ++row) {
      floorBelow = floorBelow || (BlockGrid[row][startCol].solid && BlockGrid[row][startCol].solidSegments);
    }
    EXPECT_TRUE(floorBelow) << "she would fall out of the map at the start";

    // A goal launcher she is held on 40 px from the goal's x, low enough that its throw (about 1000 px)
    // carries her past the goal point 200 px above the map, with nothing solid above it.
    int launchers = 0;
    for (int row = 0; row <= StageRun.MapRows; ++row) {
      for (int col = 0; col < StageRun.MapColumns; ++col) {
        const Block& b = BlockGrid[row][col];
        if (b.behaviour != kBehaviourGoalLauncher || !b.solid) continue;
        const double heldX = b.x + 40;
        if (std::abs(heldX - StageRun.GoalX) >= 100) continue;
        ++launchers;
        SCOPED_TRACE("launcher at row " + std::to_string(row) + " column " + std::to_string(col));
        EXPECT_LT(b.y + 10 - 40 - 980, StageRun.GoalY) << "the throw falls short of the goal";
        for (int above = 0; above < row; ++above) {
          EXPECT_FALSE(BlockGrid[above][col].solid && BlockGrid[above][col].solidSegments) << "blocked above";
        }
        // The opening hold shows it: the launcher lies inside the camera's first view.
        EXPECT_GE(b.x, StageRun.CameraX);
        EXPECT_LE(b.x + 80, StageRun.CameraX + 800);
        EXPECT_GE(b.y, StageRun.CameraY);
        EXPECT_LE(b.y + 40, StageRun.CameraY + 600);
      }
    }
    EXPECT_EQ(launchers, 1) << "one goal launcher under the goal point";
    // The end of the map lies within that view too.
    EXPECT_GT(StageRun.MapWidth, StageRun.CameraX);
    EXPECT_LE(StageRun.MapWidth, StageRun.CameraX + 800);
  }
}

TEST_F(ShippedMaps, NothingTheHeroineTouchesIsInvisible) {
  if (!HaveArt()) GTEST_SKIP() << "built without the generated art";
  for (int stage = 0; stage < kStageCount; ++stage) {
    for (int area = 0; area < 2; ++area) {
      if (!Shipped(MapName(stage, area))) continue;
      SCOPED_TRACE(MapName(stage, area));
      Load(stage, area);
      ExpectEverythingDrawn();
    }
  }
}

// The same check over a map that holds every cell kind, so a stage loader that misses one image shows
// here even while no shipped map of that stage uses the cell. It runs over a tree holding the built
// stage pictures and that map.
TEST(EveryCellKind, IsDrawnInEveryStage) {
  if (!fs::exists(kBuiltData / "img" / "stage1" / "b1.dat"))
    GTEST_SKIP() << "built without the generated art";
  testing_support::TempDataDir data("every-cell");
  for (int n = 1; n <= kStageCount; ++n) {
    const std::string folder = "img/stage" + std::to_string(n);
    fs::create_directories(data.path() / folder);
    fs::copy(kBuiltData / folder, data.path() / folder, fs::copy_options::recursive);
  }
  const std::string all = "#T*+M-vrBDGHILNQRSUYbdghilnqsuyA97!CXcfWwzEFex~...<>Vt}_o";
  testing_support::StartHeadlessMedia(data);
  for (int stage = 0; stage < kStageCount; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage + 1));
    data.Write(MapName(stage, 0), all);
    StageRun.StageIndex = stage;
    StageRun.AreaIndex = 0;
    ClearBlockGrid();
    ClearSleds();
    ClearDriftPlatforms();
    ASSERT_EQ(LoadBlockMap(), 0);
    RunStageRoutine(kStageImages);
    for (int col = 0; col < StageRun.MapColumns; ++col) {
      const Block& b = BlockGrid[0][col];
      if (!b.solid) continue;
      SCOPED_TRACE(std::string("cell '") + all[col] + "'");
      if (b.image == 30) {
        for (int frame : ForegroundFrames) EXPECT_NE(frame, -1);
      } else {
        ASSERT_TRUE(b.image >= 0 && b.image < kBlockImageCount);
        EXPECT_NE(BlockImages[b.image], -1);
      }
    }
    // Sleds are stage 4's and drifting platforms those of stages 3 and 6: only they load the pictures.
    EXPECT_EQ(SledImage != -1, stage == 3);
    EXPECT_EQ(DriftPlatformImage != -1, stage == 2 || stage == 5);
    // The next stage's loader must load them itself.
    if (SledImage != -1) DeleteImage(SledImage);
    if (DriftPlatformImage != -1) DeleteImage(DriftPlatformImage);
    SledImage = DriftPlatformImage = -1;
  }
  MediaEnd();
  ForgetStageImages();
}

TEST_F(ShippedMaps, EveryPlacementSitsInsideItsMap) {
  for (int stage = 0; stage < kStageCount; ++stage) {
    const std::string list = "enemy/e-st" + std::to_string(stage) + "-0.str";
    if (!Shipped(list) || !Shipped(MapName(stage, 0))) continue;
    SCOPED_TRACE(list);
    Load(stage, 0);
    ResetEnemyPlacements();
    LoadEnemyPlacements();
    int entries = 0;
    for (const EnemyPlacement& p : EnemyPlacementTable) {
      if (p.slot == -1 && p.iceResponse == -1) continue;
      ++entries;
      SCOPED_TRACE("entry " + std::to_string(entries) + " (slot " + std::to_string(p.slot) + ")");
      EXPECT_TRUE(p.slot >= 0 && p.slot < 128);
      EXPECT_TRUE(p.motionKind >= 0 && p.motionKind <= 10);
      EXPECT_TRUE(p.imageSet >= 0 && p.imageSet <= 4);
      // 0 big ice, 1 small ice, 2 armoured; the lists write 3 for an enemy no ice holds.
      EXPECT_TRUE(p.iceResponse >= 0 && p.iceResponse <= 3);
      EXPECT_GT(p.hp, 0);
      EXPECT_GT(p.width, 0);
      EXPECT_GT(p.height, 0);
      ASSERT_TRUE(p.x > 0 && p.x < StageRun.MapWidth && p.y > 0 && p.y < StageRun.MapHeight)
          << "outside the map";
      // Walkers and hoppers fall and land from where they appear; starting inside a block would trap
      // them. Flyers pass through the map and may start anywhere.
      const bool falls = p.motionKind == 0 || p.motionKind == 8 || p.motionKind == 10;
      const Block& cell = BlockGrid[static_cast<int>(p.y) / 80][static_cast<int>(p.x) / 80];
      EXPECT_FALSE(falls && cell.solid && cell.solidSegments) << "a walker placed inside a block";
    }
    EXPECT_GT(entries, 0);
  }
}

TEST_F(ShippedMaps, TheEnemiesOfTheWholeGameCoverEveryKind) {
  std::set<int> motions, responses;
  for (int stage = 0; stage < kStageCount; ++stage) {
    const std::string list = "enemy/e-st" + std::to_string(stage) + "-0.str";
    if (!Shipped(list)) GTEST_SKIP() << "not every stage has its placement list yet";
    StageRun.StageIndex = stage;
    StageRun.AreaIndex = 0;
    ResetEnemyPlacements();
    LoadEnemyPlacements();
    for (const EnemyPlacement& p : EnemyPlacementTable) {
      if (p.slot == -1) continue;
      motions.insert(p.motionKind);
      responses.insert(p.iceResponse);
    }
  }
  for (int kind = 0; kind <= 10; ++kind) EXPECT_TRUE(motions.count(kind)) << "motion kind " << kind;
  EXPECT_EQ(responses, (std::set<int>{0, 1, 2, 3}));
  // The two shot kinds an enemy can start: aimed shots (kinds 7 and 10) and the fan (kind 5).
  EXPECT_TRUE(motions.count(7) || motions.count(10));
  EXPECT_TRUE(motions.count(5));
}

}  // namespace
