// Media layer costs, as shares of the 16.67 ms frame: rotated sprites drawn by the software renderer
// (the headless and dummy-driver path), replacing the music track on the main thread, and decoding a
// second of music (done on the audio thread).
//
//   frame_share    time per iteration / 16.67 ms
//   sprites_per_frame  rotated sprites that fit in one 16.67 ms frame
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "media/media.h"
#include "media/media_testing.h"
#include "oggenc/ogg_encode.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kRate = 44100;

// The media layer's own fixture files, in a folder removed at exit.
const std::string& BenchDataDir() {
  static const std::string& dir = *new std::string(MakeRunFolder("polarim-bench"));
  return dir;
}

bool StartMedia() {
  static const int result = [] {
    MediaConfig config;
    config.video = VideoSource::Headless;
    config.clock = ClockSource::Virtual;
    config.input = InputSource::Scripted;
    config.seedFromClock = false;
    config.dataDir = BenchDataDir().c_str();
    ConfigureMedia(config);
    return MediaInit();
  }();
  return result == 0;
}

void SetFrameCounters(benchmark::State& state, int itemsPerIteration, const char* itemName) {
  state.counters["frame_share"] = benchmark::Counter(
      kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  if (itemsPerIteration > 0)
    state.counters[itemName] =
        benchmark::Counter(itemsPerIteration * kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

// A 64 x 64 sprite with a transparent surround, drawn into a screen image.
int MakeSprite() {
  const int sprite = MakeScreenImage(64, 64, 1);
  SetDrawTarget(sprite);
  SetBlendMode(kBlendNone, 0);
  for (int y = 0; y < 64; ++y) {
    const int half = static_cast<int>(std::sqrt(32.0 * 32.0 - (y - 31.5) * (y - 31.5)));
    DrawRect(32 - half, y, 32 + half, y + 1, MakeColor(100 + y * 2, 180, 255 - y * 3), 1);
  }
  SetDrawTarget(kBackBuffer);
  return sprite;
}

void BM_RotatedSprites(benchmark::State& state) {
  if (!StartMedia()) {
    state.SkipWithError("media layer did not start");
    return;
  }
  static const int sprite = MakeSprite();
  const int count = static_cast<int>(state.range(0));
  SetFilterMode(static_cast<int>(state.range(1)));
  SetBlendMode(kBlendAlpha, 255);
  uint32_t pixel = 0;
  int frame = 0;
  for (auto _ : state) {
    ClearScreen();
    for (int i = 0; i < count; ++i) {
      const double angle = 0.05 * (i + frame);
      DrawImageRotatedF(static_cast<float>((i * 37) % 800), static_cast<float>((i * 53) % 600), 1.0, angle,
                        sprite, 1, i & 1);
    }
    ReadBackBufferPixels(0, 0, 1, 1, &pixel);  // waits for the renderer to finish the frame
    ++frame;
  }
  SetBlendMode(kBlendNone, 0);
  SetFilterMode(0);
  SetFrameCounters(state, count, "sprites_per_frame");
}
BENCHMARK(BM_RotatedSprites)->ArgsProduct({{50, 200, 400}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_UprightSprites(benchmark::State& state) {
  if (!StartMedia()) {
    state.SkipWithError("media layer did not start");
    return;
  }
  static const int sprite = MakeSprite();
  const int count = static_cast<int>(state.range(0));
  SetBlendMode(kBlendAlpha, 255);
  uint32_t pixel = 0;
  for (auto _ : state) {
    ClearScreen();
    for (int i = 0; i < count; ++i) DrawImage((i * 37) % 800, (i * 53) % 600, sprite, 1);
    ReadBackBufferPixels(0, 0, 1, 1, &pixel);
  }
  SetBlendMode(kBlendNone, 0);
  SetFrameCounters(state, count, "sprites_per_frame");
}
BENCHMARK(BM_UprightSprites)->Arg(400)->Unit(benchmark::kMillisecond);

// `seconds` of a chord, stereo 44.1 kHz Ogg Vorbis, like a music track.
std::vector<uint8_t> EncodeTrack(double seconds) {
  const size_t frames = static_cast<size_t>(seconds * kRate);
  std::vector<float> pcm(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double v =
        0.2 * (std::sin(2 * M_PI * 262 * t) + std::sin(2 * M_PI * 330 * t) + std::sin(2 * M_PI * 392 * t));
    pcm[2 * i] = static_cast<float>(v);
    pcm[2 * i + 1] = static_cast<float>(v * std::cos(t));
  }
  std::vector<uint8_t> out;
  EncodeOggVorbis(pcm.data(), frames, 2, kRate, 0.4f, 7, out);
  return out;
}

bool WriteTracks() {
  static const bool written = [] {
    std::filesystem::create_directories(BenchDataDir() + "/bgm");
    const std::vector<uint8_t> track = EncodeTrack(60.0);
    for (const char* name : {"/bgm/stg_0.ogg", "/bgm/lmt_0.ogg"}) {
      std::ofstream out(BenchDataDir() + name, std::ios::binary);
      out.write(reinterpret_cast<const char*>(track.data()), static_cast<std::streamsize>(track.size()));
    }
    return !track.empty();
  }();
  return written;
}

// What the music manager does when the time-limit track replaces the stage track mid-play.
void BM_ReplaceMusic(benchmark::State& state) {
  if (!StartMedia() || !WriteTracks()) {
    state.SkipWithError("no media layer or no tracks");
    return;
  }
  int current = LoadSoundFile("dat/bgm/stg_0.ogg", 3, -1);
  PlaySoundHandle(current, kPlayLoop, 1);
  bool stage = false;
  for (auto _ : state) {
    StopSoundHandle(current);
    DeleteSoundHandle(current);
    current = LoadSoundFile(stage ? "dat/bgm/stg_0.ogg" : "dat/bgm/lmt_0.ogg", 3, -1);
    SetSoundVolume(163, current);
    SetSoundLoopPoint(6159, current);
    PlaySoundHandle(current, kPlayLoop, 1);
    stage = !stage;
  }
  if (current <= 0) state.SkipWithError("the track did not load");
  DeleteSoundHandle(current);
  SetFrameCounters(state, 0, "");
}
BENCHMARK(BM_ReplaceMusic)->Unit(benchmark::kMillisecond);

// Decoding one second of a 60 s track, which the audio thread does as it plays.
void BM_DecodeMusicSecond(benchmark::State& state) {
  if (!StartMedia() || !WriteTracks()) {
    state.SkipWithError("no media layer or no tracks");
    return;
  }
  const int track = LoadSoundFile("dat/bgm/stg_0.ogg", 3, -1);
  std::vector<int16_t> out(2 * kRate);
  for (auto _ : state) benchmark::DoNotOptimize(PullSoundFrames(track, true, out.data(), kRate));
  DeleteSoundHandle(track);
  state.counters["audio_thread_share"] =
      benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DecodeMusicSecond)->Unit(benchmark::kMillisecond);

}  // namespace
