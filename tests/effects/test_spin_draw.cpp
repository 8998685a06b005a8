// Spinners and flames turn 6 degrees a frame from a start of their own and are drawn at the nearest of
// the 60 turns of a whole spin (flames also at an even width, rounded down), so the software renderer can
// reuse their turned pictures. Drawn that way they stay close to the exact picture: the light they add
// differs from it by a small share, pixel by pixel, and hardly at all in total.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "effects_fixture.h"
#include "support/headless.h"

namespace {

constexpr int kW = 800, kH = 600;
// The stated tolerance, in percent of the light the exact picture adds to a black screen: the sum of every
// pixel's channel differences, and the change of the total light.
constexpr long kMostDifferentShare = 25;
constexpr long kMostLightChange = 10;

std::vector<uint32_t> Screen() {
  std::vector<uint32_t> pixels(static_cast<size_t>(kW) * kH);
  EXPECT_EQ(ReadBackBufferPixels(0, 0, kW, kH, pixels.data()), 0);
  return pixels;
}

long Light(uint32_t p) { return static_cast<long>((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)); }

class SpinDrawTest : public EffectsTest {
 protected:
  void TearDown() override { MediaEnd(); }
};

TEST_F(SpinDrawTest, FlamesAndSpinnersStayCloseToTheirExactPicture) {
  const std::filesystem::path built = std::filesystem::path(POLARIM_BINARY_DIR) / "dat";
  if (!std::filesystem::exists(built / "img/eff/fire_b.dat")) GTEST_SKIP() << "this build has no art";
  testing_support::StartHeadlessMedia(built.string());
  SetClearColor(0, 0, 0);
  const int flame = LoadImageFile("dat/img/eff/fire_b.dat");
  int spinners[8];
  ASSERT_EQ(LoadImageFrames("dat/img/eff/Circle_Hex.dat", 8, 4, 2, 256, 256, spinners), 0);
  ASSERT_GT(flame, 0);
  struct Case {
    int kind, image;
    double scale, angle;
    int alpha;
  };
  std::vector<Case> cases;
  for (int i = 0; i < 40; ++i) {
    // Flames as their spawner makes them, at every age of their spin.
    cases.push_back({20, flame, 0.6 + SpreadU(0.2), RandomAngle() + (i % 60) * 0.10471975433333333, 100});
  }
  for (int t = 1; t <= 100; t += 7) {
    // A spinner's turn after t frames, added up frame by frame as its rule does.
    double angle = 0;
    for (int k = 0; k < t; ++k) angle += 0.10471975433333333;
    cases.push_back({7, spinners[t % 8], t < 10 ? 0.1 + 0.04 * t : 0.5, angle, 255});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " scale " << c.scale << " angle " << c.angle);
    std::memset(Effects, 0, sizeof Effects);
    EffectObject* e = TakeEffect(c.kind, 400.5, 300.25);
    e->image = c.image;
    e->scale = c.scale;
    e->angle = c.angle;
    SetAdditive(*e, c.alpha);
    ClearScreen();
    DrawEffects(c.kind);
    const std::vector<uint32_t> drawn = Screen();

    ClearScreen();
    SetBlendMode(kBlendAdd, c.alpha);
    SetFilterMode(1);
    DrawImageRotatedF(400.5f, 300.25f, c.scale, c.angle, c.image, 1, 0);
    SetBlendMode(kBlendNone, 0);
    SetFilterMode(0);
    const std::vector<uint32_t> exact = Screen();

    long light = 0, drawnLight = 0, difference = 0;
    for (size_t i = 0; i < exact.size(); ++i) {
      light += Light(exact[i]);
      drawnLight += Light(drawn[i]);
      for (int shift : {16, 8, 0})
        difference +=
            std::abs(static_cast<int>(drawn[i] >> shift & 255) - static_cast<int>(exact[i] >> shift & 255));
    }
    ASSERT_GT(light, 0);
    EXPECT_LE(difference, light * kMostDifferentShare / 100);
    EXPECT_LE(std::labs(drawnLight - light), light * kMostLightChange / 100);
  }
}

}  // namespace
