// The head-up display never hides a fighter: every boss clear is played and, in each frame of the
// fight, the boss's sprite and the heroine's are compared with the display drawn over them. A sprite
// counts as hidden when every one of its opaque pixels on the screen lies under an opaque pixel of the
// display's frame art. The shares are printed, so a change of the art can be weighed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bosses/boss.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "draw/stage_layers.h"
#include "media/media.h"
#include "player/player_images.h"
#include "replay/input_script.h"
#include "shell/main_loop.h"
#include "support/headless.h"
#include "support/in_process_game.h"
#include "support/replay_run.h"

namespace {

constexpr int kOpaque = 128;  // alpha from which a pixel counts as opaque (out of 255)
constexpr int kScreenW = 800, kScreenH = 600;

struct Box {
  int x, y, w, h;
};

// The alpha that `draw` leaves on the screen inside `box`: drawn once over black and once over white,
// a pixel of alpha a differs by 255 (1 - a) between the two.
template <typename Draw>
std::vector<int> AlphaOf(const Box& box, Draw draw) {
  std::vector<uint32_t> over[2];
  for (int pass = 0; pass < 2; ++pass) {
    const int ground = pass == 0 ? 0 : 255;
    SetDrawTint(255, 255, 255);
    SetBlendMode(kBlendNone, 0);
    SetFilterMode(0);
    DrawRect(box.x, box.y, box.x + box.w, box.y + box.h, MakeColor(ground, ground, ground), 1);
    draw();
    over[pass].resize(size_t(box.w) * box.h);
    EXPECT_EQ(ReadBackBufferPixels(box.x, box.y, box.w, box.h, over[pass].data()), 0);
  }
  std::vector<int> alpha(over[0].size());
  for (size_t i = 0; i < alpha.size(); ++i) {
    const int spread = int((over[1][i] >> 8) & 255) - int((over[0][i] >> 8) & 255);
    alpha[i] = std::clamp(255 - spread, 0, 255);
  }
  return alpha;
}

// The screen box of an image drawn centred at (x, y) at any angle; empty when it is off the screen.
Box SpriteBox(int handle, float x, float y) {
  int w = 0, h = 0;
  if (GetImageSize(handle, &w, &h) != 0 || w <= 0 || h <= 0) return {0, 0, 0, 0};
  const int half = static_cast<int>(std::ceil(std::sqrt(double(w) * w + double(h) * h) / 2)) + 1;
  const int x0 = std::max(0, static_cast<int>(x) - half), y0 = std::max(0, static_cast<int>(y) - half);
  const int x1 = std::min(kScreenW, static_cast<int>(x) + half),
            y1 = std::min(kScreenH, static_cast<int>(y) + half);
  if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

enum class Cover { OffScreen, Seen, Hidden };

// Whether the sprite's opaque pixels on the screen all lie under opaque pixels of `cover`, which holds
// the rectangle (coverX, coverY) of `coverW` pixels a row.
Cover Judge(const Box& box, const std::vector<int>& sprite, const std::vector<int>& cover, int coverX = 0,
            int coverY = 0, int coverW = kScreenW) {
  long shown = 0;
  for (int row = 0; row < box.h; ++row) {
    for (int col = 0; col < box.w; ++col) {
      if (sprite[size_t(row) * box.w + col] < kOpaque) continue;
      ++shown;
      if (cover[size_t(box.y + row - coverY) * coverW + box.x + col - coverX] < kOpaque) return Cover::Seen;
    }
  }
  return shown == 0 ? Cover::OffScreen : Cover::Hidden;
}

struct Tally {
  long frames = 0;  // frames with the sprite on the screen
  long hidden = 0;
  void Add(Cover c) {
    if (c == Cover::OffScreen) return;
    ++frames;
    hidden += c == Cover::Hidden;
  }
  double Share() const { return frames > 0 ? double(hidden) / frames : 0; }
};

struct FightWatch {
  InputScript script;
  std::vector<int> frameArt[2];  // alpha of the stage and the boss frame over the whole screen
  Tally boss, heroine, heroineInEntrance;
  Tally bossUnderDisplay, heroineUnderDisplay;  // the frame with the gauges, faces and digits on it
  bool defeated = false;
};

bool BeforeFrame(void* user, long frame) {
  auto* watch = static_cast<FightWatch*>(user);
  unsigned char keys[256];
  int bits = 0;
  watch->script.Held(frame, keys, &bits);
  SetScriptedInput(keys, bits, 0);
  return !watch->defeated && frame < 8000;
}

std::vector<int> FrameArtAlpha(int handle) {
  return AlphaOf({0, 0, kScreenW, kScreenH}, [&] { DrawImage(0, 0, handle, 1); });
}

// The whole display as the frame drew it: the frame art and what goes on it.
std::vector<int> DisplayAlpha(const Box& box, int mode) {
  return AlphaOf(box, [&] {
    const int frame = mode == 1 ? HudImages.bossFrame : HudImages.stageFrame;
    DrawImageRegion(box.x, box.y, box.x, box.y, box.w, box.h, frame, 1);
    if (mode == 1) {
      DrawBossHud();
    } else {
      DrawHud();
    }
  });
}

// After the frame is drawn: the sprites it showed, each alone, against the frame art. The back buffer
// is cleared by the next frame, so drawing into it here changes nothing the game sees.
void AfterScene(void* user, long) {
  auto* watch = static_cast<FightWatch*>(user);
  if (GameState == 28) watch->defeated = true;
  if (GameState != 25) return;
  const int mode = StageRun.AreaIndex == 1 ? 1 : 0;
  std::vector<int>& art = watch->frameArt[mode];
  if (art.empty()) art = FrameArtAlpha(mode == 1 ? HudImages.bossFrame : HudImages.stageFrame);
  const BossSpriteReadout boss = LastBossSprite;
  const PlayerSpriteReadout hero = LastPlayerSprite;
  const bool entrance = (StageRun.StageIndex == 2 || StageRun.StageIndex == 4) && StageRun.FrameCount <= 300;
  // A boss whose centre is past the screen's edge is flying in or out: the sliver left on the screen may
  // pass under the frame's rim for a frame or two, which hides nobody the player needs to see.
  const bool bossOnScreen = boss.x >= 0 && boss.x < kScreenW && boss.y >= 0 && boss.y < kScreenH;
  if (boss.drawn && bossOnScreen) {
    const Box box = SpriteBox(boss.handle, boss.x, boss.y);
    if (box.w > 0) {
      const auto sprite =
          AlphaOf(box, [&] { DrawImageRotatedF(boss.x, boss.y, 1.0, 0.0, boss.handle, 1, boss.mirror); });
      watch->boss.Add(Judge(box, sprite, art));
      watch->bossUnderDisplay.Add(Judge(box, sprite, DisplayAlpha(box, mode), box.x, box.y, box.w));
    }
  }
  if (hero.drawn) {
    const Box box = SpriteBox(hero.handle, hero.x, hero.y);
    if (box.w > 0) {
      const auto sprite = AlphaOf(
          box, [&] { DrawImageRotatedF(hero.x, hero.y, 1.0, hero.angle, hero.handle, 1, hero.mirror); });
      const Cover c = Judge(box, sprite, art);
      watch->heroine.Add(c);
      watch->heroineUnderDisplay.Add(Judge(box, sprite, DisplayAlpha(box, mode), box.x, box.y, box.w));
      if (entrance) watch->heroineInEntrance.Add(c);
    }
  }
}

struct BossClear {
  int stage;  // 1..6
  const char* script;
};

const BossClear kBossClears[] = {
    {1, "tests/replays/boss1_clear.txt"}, {2, "tests/replays/boss2_clear.txt"},
    {3, "tests/replays/boss3_clear.txt"}, {4, "tests/replays/boss4_clear.txt"},
    {5, "tests/replays/boss5_clear.txt"}, {6, "tests/replays/boss6_clear.txt"},
};

class HudCoverage : public ::testing::TestWithParam<BossClear> {};

TEST_P(HudCoverage, NoFighterIsHiddenUnderTheFrameArt) {
  const BossClear& c = GetParam();
  const std::filesystem::path built = std::filesystem::path(POLARIM_BINARY_DIR) / "dat";
  if (!std::filesystem::exists(built / "img")) GTEST_SKIP() << "built without the generated art";
  testing_support::TempDataDir data{"hud-coverage"};
  testing_support::CopyBuiltTree(data);
  FightWatch watch;
  std::string error;
  ASSERT_TRUE(ParseInputScript(testing_support::ReadSourceFile(c.script), &watch.script, &error)) << error;
  ASSERT_TRUE(testing_support::StartGameInProcess(data.path().string(), "boss:" + std::to_string(c.stage)));
  MainLoopHooks hooks;
  hooks.beforeFrame = BeforeFrame;
  hooks.afterScene = AfterScene;
  hooks.user = &watch;
  RunMainLoop(hooks);

  ASSERT_TRUE(watch.defeated) << "the replay no longer beats the boss";
  std::printf(
      "stage %d, under the frame art: boss hidden in %ld of %ld fight frames (%.1f%%), heroine in %ld of %ld "
      "(%.1f%%)",
      c.stage, watch.boss.hidden, watch.boss.frames, 100 * watch.boss.Share(), watch.heroine.hidden,
      watch.heroine.frames, 100 * watch.heroine.Share());
  if (watch.heroineInEntrance.frames > 0) {
    std::printf(", in the entrance %ld of %ld", watch.heroineInEntrance.hidden,
                watch.heroineInEntrance.frames);
  }
  std::printf("\n  under the whole display: boss %ld (%.1f%%), heroine %ld (%.1f%%)\n",
              watch.bossUnderDisplay.hidden, 100 * watch.bossUnderDisplay.Share(),
              watch.heroineUnderDisplay.hidden, 100 * watch.heroineUnderDisplay.Share());
  EXPECT_GT(watch.boss.frames, 0);
  EXPECT_EQ(watch.boss.hidden, 0);
  EXPECT_EQ(watch.heroine.hidden, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, HudCoverage, ::testing::ValuesIn(kBossClears),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

}  // namespace
