// The boss-area steps: the start over a missing or broken arena map, and the boss-defeated scene with its
// fade and hand-over to the story.
#include <filesystem>
#include <string>

#include "bosses/boss.h"
#include "scenes/stage_scene.h"
#include "stage/stage_fixture.h"
#include "support/broken_files.h"

namespace {

using testing_support::Breakage;
using testing_support::BreakFile;

class BossArea : public StageWorld {
 protected:
  void SetUp() override {
    StageWorld::SetUp();
    ClearBossTables();
    StageRun.StageIndex = 0;
  }
  // The arena of stage 1 as shipped, then broken (or not written at all).
  void WriteArena(bool present, Breakage breakage) {
    if (!present) return;
    WriteMap(testing_support::ReadSourceFile("dat/blockmat/b-st0-1.map"), 0, 1);
    BreakFile(data.path() / "blockmat/b-st0-1.map", breakage, uintmax_t{1} << 20);
  }
};

TEST_F(BossArea, MissingOrBrokenArenaShowsTheMessageAndTheFightGoesOn) {
  struct Case {
    const char* what;
    bool present;
    Breakage breakage;
    bool message;  // only a file that cannot be read at all is reported
  };
  const Case cases[] = {
      {"missing", false, Breakage::Empty, true},   {"a folder", true, Breakage::Folder, true},
      {"empty", true, Breakage::Empty, false},     {"cut short", true, Breakage::CutShort, false},
      {"garbage", true, Breakage::Garbage, false}, {"very large", true, Breakage::VeryLarge, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(data.path() / "blockmat");
    WriteArena(c.present, c.breakage);
    ResetHeroForRun();
    StageRun.StageIndex = 0;
    GameState = 24;
    testing::internal::CaptureStderr();
    StartBossArea();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("read error: Please exit the game") != std::string::npos, c.message) << err;
    EXPECT_EQ(StageRun.AreaIndex, 1);
    EXPECT_LE(StageRun.MapColumns, kGridColumns);
    EXPECT_LT(StageRun.MapRows, kGridRows);
    // The boss is set up all the same, and the fight runs on (the heroine may fall out of a broken
    // arena: then her miss restarts it).
    EXPECT_EQ(Boss.state, kBossNormal);
    EXPECT_EQ(Boss.hp, 5);
    GameState = 25;
    int frames = 0;
    for (; frames < 400 && GameState == 25; ++frames) {
      Input({});
      UpdateBossFight();
    }
    EXPECT_GT(frames, 100);
    EXPECT_GE(StageRun.FrameCount, frames);
  }
}

TEST_F(BossArea, DefeatedSceneFadesFrom200AndHandsOverAt380) {
  WriteMap(testing_support::ReadSourceFile("dat/blockmat/b-st0-1.map"), 0, 1);
  GameState = 24;
  StartBossArea();
  Boss.state = kBossDefeated;
  Boss.stateTimer = 200;
  GameState = 28;
  StageRun.FrameCount = 0;
  SceneTimer = 0;
  Brightness = 255;
  int frames = 0;
  while (GameState == 28 && frames < 1000) {
    Input({});
    UpdateBossDefeated();
    ++frames;
    if (frames < 200) {
      ASSERT_EQ(Brightness, 255) << frames;
    } else if (frames == 201) {
      EXPECT_EQ(Brightness, 254);  // the fade's first step darkens
    } else if (frames == 379) {
      EXPECT_EQ(Brightness, 0);  // and 180 frames in, the screen is black
    }
  }
  EXPECT_EQ(frames, 380);
  EXPECT_EQ(GameState, 16);
}

// The two stages whose boss area opens with an entrance: while it lasts the camera looks as low as the
// fight's will, so the heroine stands in view above the bottom bar (the stage-5 giant's centre is high
// above her floor) and the fight begins without the view jumping down.
TEST_F(BossArea, TheEntranceShowsTheHeroineAndTheFightBeginsWithoutAJumpOfTheView) {
  for (const int stage : {2, 4}) {
    SCOPED_TRACE(stage);
    const std::string arena = "b-st" + std::to_string(stage) + "-1.map";
    WriteMap(testing_support::ReadSourceFile(("dat/blockmat/" + arena).c_str()), stage, 1);
    ResetHeroForRun();
    ClearBossTables();
    StageRun.StageIndex = stage;
    GameState = 24;
    StartBossArea();
    GameState = 25;
    double entranceY = -1;
    for (int f = 1; f <= 299; ++f) {
      Input({});
      UpdateBossFight();
      if (f == 1) entranceY = StageRun.CameraY;
      ASSERT_EQ(StageRun.CameraY, entranceY) << f;
    }
    const double onScreen = Player.y - StageRun.CameraY;
    EXPECT_GT(onScreen, 0);
    EXPECT_LT(onScreen + 40, 540);  // her feet (40 px below her centre) above the bottom bar
    Input({});
    UpdateBossFight();  // the fight's first frame
    EXPECT_EQ(StageRun.CameraY, entranceY);
  }
}

}  // namespace
