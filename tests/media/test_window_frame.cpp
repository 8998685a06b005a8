// In a window without a GPU renderer (SDL's dummy video driver has none, nor OpenGL), the frame is drawn
// in software and copied into the window's own surface when presented: the window shows what was drawn,
// pixel for pixel at the frame's size, stretched over the whole screen when full-screen.
#include <gtest/gtest.h>

#include "media/media.h"
#include "media/media_testing.h"
#include "media_fixture.h"

namespace {

// Starts the media layer in a window (or full-screen) with a virtual clock and scripted input.
int StartInAWindow(RendererChoice choice, bool windowed) {
  MediaConfig config;
  config.video = VideoSource::Window;
  config.clock = ClockSource::Virtual;
  config.input = InputSource::Scripted;
  config.seedFromClock = false;
  config.dataDir = TestDataDir().c_str();
  config.renderer = choice;
  ConfigureMedia(config);
  ChangeWindowMode(windowed ? 1 : 0);
  return MediaInit();
}

TEST(WindowFrame, TheWindowShowsTheSoftwareFrame) {
  for (RendererChoice choice : {RendererChoice::Software, RendererChoice::Automatic}) {
    SCOPED_TRACE(choice == RendererChoice::Software ? "software asked for" : "chosen automatically");
    ASSERT_EQ(StartInAWindow(choice, true), 0);
    SetClearColor(10, 20, 30);
    ClearScreen();
    DrawRect(100, 100, 200, 150, MakeColor(200, 100, 50), 1);
    SetBlendMode(kBlendAlpha, 128);
    DrawRect(150, 120, 300, 200, MakeColor(0, 0, 250), 1);
    SetBlendMode(kBlendNone, 0);
    ASSERT_EQ(PresentFrame(), 0);
    const int points[][2] = {{5, 5}, {120, 110}, {160, 130}, {250, 180}, {799, 599}};
    for (const auto& p : points) {
      uint32_t drawn = 0;
      ASSERT_EQ(ReadBackBufferPixels(p[0], p[1], 1, 1, &drawn), 0);
      EXPECT_EQ(WindowPixel(p[0], p[1]) & 0xFFFFFFu, drawn & 0xFFFFFFu) << p[0] << ", " << p[1];
    }
    EXPECT_EQ(WindowPixel(120, 110) & 0xFFFFFFu, 0xC86432u);
    MediaEnd();
  }
}

TEST(WindowFrame, FullScreenStretchesTheFrameOverTheScreen) {
  ASSERT_EQ(StartInAWindow(RendererChoice::Software, false), 0);
  SetClearColor(10, 20, 30);
  ClearScreen();
  DrawRect(0, 0, 400, 600, MakeColor(200, 100, 50), 1);
  ASSERT_EQ(PresentFrame(), 0);
  // The dummy display is 1024 x 768: the frame fills it at 1.28 times its size, with no bars.
  EXPECT_EQ(WindowPixel(0, 0) & 0xFFFFFFu, 0xC86432u);
  EXPECT_EQ(WindowPixel(400, 384) & 0xFFFFFFu, 0xC86432u);
  EXPECT_EQ(WindowPixel(600, 384) & 0xFFFFFFu, 0x0A141Eu);
  EXPECT_EQ(WindowPixel(1023, 767) & 0xFFFFFFu, 0x0A141Eu);
  MediaEnd();
}

}  // namespace
