// The mixed sound as a player hears it, captured after mixing by the replay runner: the stage-1 clear at
// the default volumes (music, jumps, flaps, the beam, kicks and enemy shots together) never clips, and
// the capture is the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/headless.h"

namespace {

using testing_support::TempDataDir;

struct Capture {
  int exitCode = -1;
  std::string err;
  std::vector<unsigned char> wav;
};

Capture RunCapture(const TempDataDir& work, const std::string& script, long frames) {
  const auto wav = work.path() / "mix.wav";
  const auto err = work.path() / "err.txt";
  const std::string command = std::string(POLARIM_BINARY_DIR) + "/polarim-replay --frames " +
                              std::to_string(frames) + " --input '" + POLARIM_SOURCE_DIR + "/" + script +
                              "' --audio '" + wav.string() + "' 2> '" + err.string() + "'";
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

}  // namespace
