// Behind the ranking the cleared stage is drawn dimmed. With the software renderer the media layer blends
// the tinted pictures into the frame itself, with the renderer's own arithmetic. Checked on real frames
// of the recorded stage-1 clear: the stage drawn with the shortcuts is the renderer's own picture of it,
// pixel for pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <vector>

#include "core/scene.h"
#include "draw/draw_stage.h"
#include "media/media.h"
#include "media/media_testing.h"
#include "replay/input_script.h"
#include "shell/main_loop.h"
#include "support/headless.h"
#include "support/in_process_game.h"
#include "support/replay_run.h"

namespace {

constexpr int kW = 800, kH = 600;
// Frames of the clear sequence looked at: its first, the time counting up, the table filling, its end.
constexpr int kLookAt[] = {2, 60, 180, 420, 690};
constexpr int kClearSequence = 22;

struct Comparison {
  int frame;
  int most;     // the largest channel difference
  double mean;  // over every channel of the frame
  long pixels;  // pixels that differ at all
  long dimmed;  // sprites the cache served while the stage was drawn
};

struct ClearRun {
  InputScript script;
  size_t looked = 0;
  std::vector<Comparison> results;
};

std::vector<uint32_t> DimmedStage(bool shortcuts) {
  SetDrawShortcuts(shortcuts);
  ClearScreen();
  SetBlendMode(kBlendNone, 0);
  SetFilterMode(0);
  SetDrawTint(127, 127, 127);
  DrawStageScene();
  std::vector<uint32_t> pixels(static_cast<size_t>(kW) * kH);
  EXPECT_EQ(ReadBackBufferPixels(0, 0, kW, kH, pixels.data()), 0);
  SetDrawShortcuts(true);
  return pixels;
}

bool BeforeFrame(void* user, long frame) {
  auto* run = static_cast<ClearRun*>(user);
  unsigned char keys[256];
  int bits = 0;
  run->script.Held(frame, keys, &bits);
  SetScriptedInput(keys, bits, 0);
  return run->looked < std::size(kLookAt) && frame < 8000;
}

void AfterScene(void* user, long) {
  auto* run = static_cast<ClearRun*>(user);
  if (GameState != kClearSequence || run->looked >= std::size(kLookAt) || SceneTimer != kLookAt[run->looked])
    return;
  ++run->looked;
  DimmedStage(true);  // once first, so the sprite cache holds what the sequence has drawn before
  const long before = SpriteCacheHits();
  const std::vector<uint32_t> fast = DimmedStage(true);
  const long dimmed = SpriteCacheHits() - before;
  const std::vector<uint32_t> exact = DimmedStage(false);
  Comparison c{SceneTimer, 0, 0, 0, dimmed};
  long sum = 0;
  for (size_t i = 0; i < exact.size(); ++i) {
    if (fast[i] == exact[i]) continue;
    ++c.pixels;
    for (int shift : {16, 8, 0}) {
      const int d =
          std::abs(static_cast<int>(fast[i] >> shift & 255) - static_cast<int>(exact[i] >> shift & 255));
      sum += d;
      c.most = std::max(c.most, d);
    }
  }
  c.mean = static_cast<double>(sum) / (3.0 * kW * kH);
  run->results.push_back(c);
  SetDrawTint(127, 127, 127);  // as the sequence leaves it for its next frame
}

TEST(DimmedStage, ClearSequenceIsTheRenderersPicture) {
  testing_support::TempDataDir data{"dimmed-stage"};
  testing_support::CopyBuiltTree(data);
  if (!std::filesystem::exists(data.path() / "img")) GTEST_SKIP() << "this build has no art";
  ClearRun run;
  std::string error;
  ASSERT_TRUE(ParseInputScript(testing_support::ReadSourceFile("tests/replays/stage1_clear.txt"), &run.script,
                               &error))
      << error;
  ASSERT_TRUE(testing_support::StartGameInProcess(data.path().string()));
  MainLoopHooks hooks;
  hooks.beforeFrame = BeforeFrame;
  hooks.afterScene = AfterScene;
  hooks.user = &run;
  RunMainLoop(hooks);
  MediaEnd();

  ASSERT_EQ(run.results.size(), std::size(kLookAt)) << "the replay no longer reaches the clear sequence";
  for (const Comparison& c : run.results) {
    SCOPED_TRACE(::testing::Message() << "clear frame " << c.frame << ": " << c.pixels
                                      << " pixels differ, most " << c.most << " levels, mean " << c.mean);
    std::printf("clear frame %d: %ld pixels differ, most %d levels, mean %.4f; %ld sprites from the cache\n",
                c.frame, c.pixels, c.most, c.mean, c.dimmed);
    EXPECT_EQ(c.pixels, 0);
  }
}

}  // namespace
