// A frame of stage play allocates nothing: this program replaces the global allocation functions and
// counts every call made while 1,000 frames of stage 1 run (after the first), with enemies, ice, beam
// particles, chain popups and bullets all in use; and as many frames of each boss fight.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>

#include "core/stage_run.h"
#include "media/media.h"
#include "replay/input_script.h"
#include "shell/main_loop.h"
#include "shell/scene.h"
#include "shell/start_point.h"
#include "support/headless.h"
#include "support/in_process_game.h"
#include "support/replay_run.h"

namespace {

bool counting = false;
long allocations = 0;

void* Allocate(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct StagePlay {
  InputScript script;
  long stageFrames = 0;  // frames of stage play counted so far
  long countedFrames = 0;
};

bool BeforeFrame(void* user, long frame) {
  auto* run = static_cast<StagePlay*>(user);
  unsigned char keys[256];
  int bits = 0;
  run->script.Held(frame, keys, &bits);
  SetScriptedInput(keys, bits, 0);
  // Count the frames of stage play after its first one.
  counting = GameState == 21 && StageRun.FrameCount >= 1;
  if (counting) ++run->countedFrames;
  return run->countedFrames <= 1000 && frame < 5000;
}

void AfterScene(void*, long) { counting = false; }

TEST(NoAllocation, ThousandFramesOfStagePlayAllocateNothing) {
  testing_support::TempDataDir data{"no-alloc"};
  // The generated art and sound, when this build has them, so that drawing and sound run for real.
  const std::filesystem::path built = std::filesystem::path(POLARIM_BINARY_DIR) / "dat";
  if (std::filesystem::exists(built / "img")) {
    std::filesystem::copy(
        built, data.path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  data.Write("blockmat/b-st0-0.map", testing_support::ReadSourceFile("dat/blockmat/b-st0-0.map"));
  data.Write("enemy/e-st0-0.str", testing_support::ReadSourceFile("dat/enemy/e-st0-0.str"));

  StagePlay run;
  std::string error;
  ASSERT_TRUE(ParseInputScript(testing_support::ReadSourceFile("tests/replays/stage1_clear.txt"), &run.script,
                               &error))
      << error;
  ASSERT_TRUE(testing_support::StartGameInProcess(data.path().string()));
  MainLoopHooks hooks;
  hooks.beforeFrame = BeforeFrame;
  hooks.afterScene = AfterScene;
  hooks.user = &run;
  allocations = 0;
  RunMainLoop(hooks);
  counting = false;

  EXPECT_EQ(run.countedFrames, 1001);  // the loop stops before running the 1001st
  EXPECT_EQ(allocations, 0);
}

// Boss fights: 1,000 frames of each fight from its boss area (after its first frame), played by its
// clear replay, so that shots, ice, kicks and hits all happen.
struct BossFightPlay {
  InputScript script;
  long countedFrames = 0;
};

bool BeforeBossFrame(void* user, long frame) {
  auto* run = static_cast<BossFightPlay*>(user);
  unsigned char keys[256];
  int bits = 0;
  run->script.Held(frame, keys, &bits);
  SetScriptedInput(keys, bits, 0);
  counting = GameState == 25 && StageRun.FrameCount >= 2;
  if (counting) ++run->countedFrames;
  return run->countedFrames <= 1000 && frame < 5000;
}

TEST(NoAllocation, ThousandFramesOfEachBossFightAllocateNothing) {
  struct Fight {
    int stage;  // 1-6
    const char* script;
  };
  const Fight fights[] = {
      {1, "tests/replays/boss1_clear.txt"}, {2, "tests/replays/boss2_clear.txt"},
      {3, "tests/replays/boss3_clear.txt"}, {4, "tests/replays/boss4_clear.txt"},
      {5, "tests/replays/boss5_clear.txt"}, {6, "tests/replays/boss6_clear.txt"},
  };
  for (const Fight& f : fights) {
    SCOPED_TRACE(f.stage);
    testing_support::TempDataDir data{"no-alloc-boss"};
    testing_support::CopyBuiltTree(data);
    BossFightPlay run;
    std::string error;
    ASSERT_TRUE(ParseInputScript(testing_support::ReadSourceFile(f.script), &run.script, &error)) << error;
    ASSERT_TRUE(testing_support::StartGameInProcess(data.path().string(), "boss:" + std::to_string(f.stage)));
    MainLoopHooks hooks;
    hooks.beforeFrame = BeforeBossFrame;
    hooks.afterScene = AfterScene;
    hooks.user = &run;
    allocations = 0;
    RunMainLoop(hooks);
    counting = false;

    EXPECT_EQ(run.countedFrames, 1001);
    EXPECT_EQ(allocations, 0);
  }
}

}  // namespace
