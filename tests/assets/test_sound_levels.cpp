// The levels of the generated sounds: every effect about equally loud with headroom under full scale,
// the music tracks matched in loudness within a decibel and a little wide, the square waves rounded, and
// every effect starting and ending at zero.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "asset_fixture.h"
#include "assetgen/loudness.h"
#include "assetgen/synth.h"

namespace {

struct Sound {
  std::vector<float> pcm;   // mono: the middle of stereo
  std::vector<float> side;  // stereo: (left - right) / 2
  double peakDb = -200;     // of either channel
  int rate = 0;
};

Sound ReadEffect(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Sound s;
  if (b.size() < 44) return s;
  s.rate = int(b[24] | b[25] << 8 | b[26] << 16);
  for (size_t i = 44; i + 1 < b.size(); i += 2) s.pcm.push_back(float(int16_t(b[i] | b[i + 1] << 8)) / 32768);
  return s;
}

Sound ReadMusic(const std::string& path) {
  Sound s;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return s;
  s.rate = int(ov_info(&vf, -1)->rate);
  const bool stereo = ov_info(&vf, -1)->channels == 2;
  double peak = 0;
  for (;;) {
    float** chunk;
    int section;
    const long n = ov_read_float(&vf, &chunk, 4096, &section);
    if (n <= 0) break;
    for (long i = 0; i < n; ++i) {
      const float right = stereo ? chunk[1][i] : chunk[0][i];
      s.pcm.push_back((chunk[0][i] + right) / 2);
      if (stereo) s.side.push_back((chunk[0][i] - right) / 2);
      peak = std::max({peak, double(std::abs(chunk[0][i])), double(std::abs(right))});
    }
  }
  ov_clear(&vf);
  s.peakDb = peak > 0 ? 20 * std::log10(peak) : -200;
  return s;
}

// No effect peaks above this; the music, levelled with more room, is allowed the Vorbis encoder's
// overshoot on its drum hits on top.
constexpr double kHeadroomDb = -7.0;
constexpr double kMusicHeadroomDb = -2.0;

TEST(SoundLevels, EveryEffectIsAboutEquallyLoudWithHeadroom) {
  int effects = 0;
  for (const AssetEntry& e : AssetManifest()) {
    if (e.kind != AssetKind::Sound) continue;
    SCOPED_TRACE(e.path);
    const Sound s = ReadEffect(BuiltFile(e.path));
    ASSERT_FALSE(s.pcm.empty());
    const double loud = loudness::LoudestWindow(s.pcm.data(), s.pcm.size(), s.rate);
    EXPECT_NEAR(loud, kEffectLoudness, 2.5);
    EXPECT_LE(loudness::PeakDb(s.pcm.data(), s.pcm.size()), kHeadroomDb);
    ++effects;
  }
  EXPECT_GT(effects, 30);
}

TEST(SoundLevels, EveryEffectStartsAndEndsAtZero) {
  // A sound that starts or stops away from zero clicks however short it is. The beam's loop also runs
  // from its end into its start with no larger step than its own.
  for (const AssetEntry& e : AssetManifest()) {
    if (e.kind != AssetKind::Sound) continue;
    SCOPED_TRACE(e.path);
    const Sound s = ReadEffect(BuiltFile(e.path));
    ASSERT_GE(s.pcm.size(), 2u);
    const float zero = 100.0f / 32768;  // -50 dB
    EXPECT_LE(std::abs(s.pcm.front()), zero);
    EXPECT_LE(std::abs(s.pcm.back()), zero);
    double steps = 0;
    for (size_t i = 1; i < s.pcm.size(); ++i) steps += std::abs(s.pcm[i] - s.pcm[i - 1]);
    if (std::string(e.path).find("c_at") != std::string::npos) {
      EXPECT_LE(std::abs(s.pcm.front() - s.pcm.back()), steps / double(s.pcm.size() - 1))
          << "the loop's seam";
    }
  }
}

TEST(SoundLevels, MusicTracksMatchWithinADecibelWithHeadroomAndALittleWidth) {
  double quietest = 0, loudest = -200;
  for (const AssetEntry& e : AssetManifest()) {
    if (e.kind != AssetKind::Music) continue;
    SCOPED_TRACE(e.path);
    const Sound s = ReadMusic(BuiltFile(e.path));
    ASSERT_FALSE(s.pcm.empty());
    const double loud = loudness::Integrated(s.pcm.data(), s.pcm.size(), s.rate);
    EXPECT_NEAR(loud, kMusicLoudness, 0.5);
    EXPECT_LE(s.peakDb, kMusicHeadroomDb);
    // A little width: the sides differ, but far less than they have in common.
    ASSERT_EQ(s.side.size(), s.pcm.size()) << "stereo";
    const double width = loudness::Integrated(s.side.data(), s.side.size(), s.rate) - loud;
    EXPECT_GT(width, -30.0);
    EXPECT_LT(width, -8.0);
    quietest = std::min(quietest, loud);
    loudest = std::max(loudest, loud);
  }
  EXPECT_LE(loudest - quietest, 1.0) << quietest << " to " << loudest;
}

TEST(SoundLevels, TheSquareWaveIsRounded) {
  // A hard square holds full level nearly all cycle long; the rounded one spends a good share of each
  // cycle on its way, which is what takes the buzz off its upper harmonics.
  Noise noise(1);
  int nearTop = 0;
  double peak = 0;
  const int steps = 1000;
  for (int i = 0; i < steps; ++i) {
    const double v = std::abs(Osc(Wave::Square, double(i) / steps, noise));
    peak = std::max(peak, v);
    nearTop += v > 0.95 * 0.9 ? 1 : 0;
  }
  EXPECT_LT(nearTop, steps / 2);
  EXPECT_LE(peak, 1.0);
}

TEST(SoundLevels, LoudnessMeasureReadsAKnownTone) {
  // A full-scale 1 kHz sine reads about -3 dB (its mean square, -3.01 dB, plus the K-weighting's small
  // lift at 1 kHz, minus the 0.691 offset), and 20 dB quieter reads 20 dB lower.
  std::vector<float> tone(22050), quiet(22050);
  for (size_t i = 0; i < tone.size(); ++i) {
    tone[i] = float(std::sin(kTwoPi * 1000 * double(i) / 22050));
    quiet[i] = tone[i] / 10;
  }
  const double full = loudness::Integrated(tone.data(), tone.size(), 22050);
  EXPECT_NEAR(full, -3.0, 0.7);
  EXPECT_NEAR(loudness::Integrated(quiet.data(), quiet.size(), 22050), full - 20, 0.01);
  EXPECT_NEAR(loudness::LoudestWindow(tone.data(), tone.size(), 22050), full, 0.1);
}

}  // namespace
