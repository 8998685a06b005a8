// The mixed sound as a player hears it, captured after mixing by the replay runner: the stage-1 clear at
// the default volumes (music, jumps, flaps, the beam, kicks and enemy shots together) never clips, the
// capture is the same on every run, one track gives way to the next without a click, and an effect
// stopped while it sounds fades out instead of being cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "oggenc/ogg_encode.h"
#include "support/headless.h"
#include "support/replay_run.h"

namespace {

using testing_support::CopyBuiltData;
using testing_support::TempDataDir;

struct Capture {
  int exitCode = -1;
  std::string err;
  std::vector<unsigned char> wav;
};

// `data`: a dat/ tree to play from in place of the built one.
Capture RunCapture(const TempDataDir& work, const std::string& script, long frames,
                   const TempDataDir* data = nullptr) {
  const auto wav = work.path() / "mix.wav";
  const auto err = work.path() / "err.txt";
  const std::string command =
      std::string(POLARIM_BINARY_DIR) + "/polarim-replay --frames " + std::to_string(frames) + " --input '" +
      POLARIM_SOURCE_DIR + "/" + script + "' --audio '" + wav.string() + "'" +
      (data != nullptr ? " --data '" + data->path().string() + "'" : "") + " 2> '" + err.string() + "'";
  const int status = std::system(command.c_str());
  Capture c;
  c.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  c.err = TempDataDir::ReadPath(err);
  std::ifstream in(wav, std::ios::binary);
  c.wav.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::filesystem::remove(wav);
  return c;
}

std::vector<int16_t> Samples(const std::vector<unsigned char>& wav) {
  std::vector<int16_t> s;
  for (size_t i = 44; i + 1 < wav.size(); i += 2) s.push_back(int16_t(wav[i] | wav[i + 1] << 8));
  return s;
}

TEST(MixCapture, TheStageOneClearAtTheDefaultVolumesNeverClips) {
  TempDataDir work("mix");
  const long frames = 5400;
  const Capture c = RunCapture(work, "tests/replays/stage1_clear.txt", frames);
  ASSERT_EQ(c.exitCode, 0) << c.err;
  EXPECT_NE(c.err.find(" 0 clipped samples"), std::string::npos) << c.err;
  ASSERT_GE(c.wav.size(), 44u);
  EXPECT_EQ(std::string(c.wav.begin(), c.wav.begin() + 4), "RIFF");
  const std::vector<int16_t> s = Samples(c.wav);
  ASSERT_EQ(s.size(), size_t(frames) * 735 * 2);  // a frame's share of 44.1 kHz stereo after every frame
  int peak = 0;
  size_t atFullScale = 0;
  double sum = 0;
  for (int16_t v : s) {
    peak = std::max(peak, std::abs(int(v)));
    atFullScale += v == 32767 || v == -32768;
    sum += double(v) * v;
  }
  EXPECT_EQ(atFullScale, 0u);
  EXPECT_LT(peak, 32767 * 0.9) << "a little headroom is left";
  // Not silence: the music and the effects are in it.
  EXPECT_GT(peak, 32767 * 0.1);
  EXPECT_GT(std::sqrt(sum / s.size()), 32767 * 0.01);
}

TEST(MixCapture, IsTheSameOnEveryRun) {
  TempDataDir work("mix-twice");
  const Capture a = RunCapture(work, "tests/replays/options_and_back.txt", 240);
  const Capture b = RunCapture(work, "tests/replays/options_and_back.txt", 240);
  ASSERT_EQ(a.exitCode, 0) << a.err;
  ASSERT_EQ(a.wav.size(), 44u + 240 * 735 * 4);
  EXPECT_TRUE(a.wav == b.wav);
  const std::vector<int16_t> s = Samples(a.wav);
  EXPECT_TRUE(std::any_of(s.begin(), s.end(), [](int16_t v) { return v != 0; })) << "the title music plays";
}

// Steady tones in place of the title and stage music, so any step in the mix but the tones' own is a
// click: the title's stops at a peak of its wave, the stage's starts at one.
std::string ToneTrack(double hz, double phase) {
  const int rate = 22050;
  std::vector<float> pcm(rate * 8);
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = 0.5f * float(std::cos(2 * M_PI * hz * double(i) / rate + phase));
  std::vector<uint8_t> ogg;
  EXPECT_TRUE(EncodeOggVorbis(pcm.data(), pcm.size(), 1, rate, 0.5f, 7, ogg));
  return std::string(ogg.begin(), ogg.end());
}

TEST(MixCapture, TheMusicSwitchesWithoutAClick) {
  TempDataDir work("mix-switch"), data("mix-switch-data");
  CopyBuiltData(data);
  // The stage-1 clear's start: the title from frame 2, the stage's track from frame 134.
  const long switchFrame = 134;
  const double titleHz = 110, stageHz = 82.5;
  // The title's tone at its peak where the switch cuts it (the frame's first sample: 132 frames played).
  const double cutSeconds = double(switchFrame - 2) * 735 / 44100;
  data.Write("bgm/ttl_0.ogg", ToneTrack(titleHz, -2 * M_PI * titleHz * cutSeconds));
  data.Write("bgm/stg_0.ogg", ToneTrack(stageHz, 0));
  const Capture c = RunCapture(work, "tests/replays/stage1_clear.txt", switchFrame + 20, &data);
  ASSERT_EQ(c.exitCode, 0) << c.err;
  const std::vector<int16_t> s = Samples(c.wav);
  ASSERT_EQ(s.size(), size_t(switchFrame + 20) * 735 * 2);
  auto largest = [&](long fromFrame, long toFrame, bool step) {
    int most = 0;
    for (size_t i = size_t(fromFrame) * 735 * 2; i < size_t(toFrame) * 735 * 2; ++i)
      most = std::max(most, std::abs(step ? s[i] - s[i - 2] : int(s[i])));
    return most;
  };
  // Both tones are heard, loud (a cut at this level would step by thousands) ...
  EXPECT_GT(largest(switchFrame - 10, switchFrame - 1, false), 8000);
  EXPECT_GT(largest(switchFrame + 2, switchFrame + 20, false), 8000);
  // ... and across the switch no sample steps further than the tones themselves do (about 130 at this
  // volume), with room for the crossfade's slope.
  const int steady = std::max(largest(switchFrame - 10, switchFrame - 1, true),
                              largest(switchFrame + 2, switchFrame + 20, true));
  EXPECT_LT(steady, 300);
  EXPECT_LT(largest(switchFrame - 1, switchFrame + 2, true), steady + 200);
}

// A mono 16-bit WAV holding one value throughout: its only steps are where it starts and where it is cut.
std::string SteadyWav(int16_t value, int frames) {
  std::string w = "RIFF";
  auto u32 = [&w](uint32_t v) {
    for (int i = 0; i < 4; ++i) w += char(v >> (8 * i));
  };
  auto u16 = [&w](uint16_t v) {
    w += char(v);
    w += char(v >> 8);
  };
  u32(36 + uint32_t(frames) * 2);
  w += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(44100);
  u32(44100 * 2);
  u16(2);
  u16(16);
  w += "data";
  u32(uint32_t(frames) * 2);
  for (int i = 0; i < frames; ++i) u16(uint16_t(value));
  return w;
}

TEST(MixCapture, ABeamThatEndsFadesOutInsteadOfStopping) {
  TempDataDir work("mix-stop"), data("mix-stop-data");
  CopyBuiltData(data);
  // The beam's loop as a steady level, the music off: starting the beam steps up, and its end would step
  // down just as far if it were cut. The stage-1 clear fires the beam over frames 484-530 and 560-642.
  data.Write("se/c_at.wav", SteadyWav(20000, 4410));
  data.Write("settings.ini", "music = off\n");
  const long frames = 700;
  const Capture c = RunCapture(work, "tests/replays/stage1_clear.txt", frames, &data);
  ASSERT_EQ(c.exitCode, 0) << c.err;
  const std::vector<int16_t> s = Samples(c.wav);
  ASSERT_EQ(s.size(), size_t(frames) * 735 * 2);
  int rises = 0, falls = 0, level = 0;
  for (size_t i = 2; i < s.size(); ++i) {
    const int step = s[i] - s[i - 2];
    rises += step > 8000;
    falls += step < -8000;
    level = std::max(level, int(s[i]));
  }
  EXPECT_GT(level, 12000) << "the beam is heard";
  EXPECT_GE(rises, 2) << "each start of the beam";
  EXPECT_EQ(falls, 0) << "no end of the beam is a cut";
}

}  // namespace
