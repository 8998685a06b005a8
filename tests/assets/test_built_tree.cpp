// The generated tree as the game meets it: every manifest file exists, loads through the media layer
// with the size its loader expects; sound effects are short, clean 16-bit mono WAV (their levels are
// checked in test_sound_levels.cpp); music tracks are Ogg Vorbis of 60 to 120 s, longer than their loop
// point, and the loop joins without a jump.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "asset_fixture.h"
#include "media/media.h"

namespace {

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

TEST(BuiltTree, EveryManifestFileExists) {
  for (const AssetEntry& e : AssetManifest()) {
    const std::string file = BuiltFile(e.path);
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    if (std::filesystem::is_regular_file(file)) {
      EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
    }
  }
}

TEST(BuiltTree, ImagesLoadWithTheirLayout) {
  ASSERT_TRUE(StartAssetMedia());
  for (const AssetEntry& e : AssetManifest()) {
    if (e.kind != AssetKind::Image) continue;
    SCOPED_TRACE(e.path);
    const int whole = LoadImageFile(e.path);
    ASSERT_GE(whole, 0);
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(whole, &w, &h), 0);
    EXPECT_EQ(w, e.width);
    EXPECT_EQ(h, e.height);
    DeleteImage(whole);
    if (e.frames == 0) continue;
    std::vector<int> frames(size_t(e.frames), -1);
    ASSERT_EQ(LoadImageFrames(e.path, e.frames, e.columns, e.rows, e.frameW, e.frameH, frames.data()), 0);
    for (int handle : frames) {
      EXPECT_EQ(GetImageSize(handle, &w, &h), 0);
      EXPECT_EQ(w, e.frameW);
      EXPECT_EQ(h, e.frameH);
      DeleteImage(handle);
    }
  }
}

TEST(BuiltTree, SoundsAndMusicLoad) {
  ASSERT_TRUE(StartAssetMedia());
  for (const AssetEntry& e : AssetManifest()) {
    if (e.kind == AssetKind::Image) continue;
    const int handle = LoadSoundFile(e.path, 3, -1);
    EXPECT_GT(handle, 0) << e.path;
    if (handle > 0) DeleteSoundHandle(handle);
  }
}

// Reads a WAV written by the generator; false if it is not the plain 16-bit mono PCM form.
bool ReadWav(const std::string& file, int* rate, std::vector<int16_t>& samples) {
  const std::vector<uint8_t> b = ReadBytes(file);
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt ")
    return false;
  if (U16(b, 20) != 1 || U16(b, 22) != 1 || U16(b, 34) != 16) return false;
  *rate = int(U32(b, 24));
  const uint32_t bytes = U32(b, 40);
  if (std::string(b.begin() + 36, b.begin() + 40) != "data" || 44 + size_t(bytes) > b.size()) return false;
  samples.resize(bytes / 2);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(U16(b, 44 + 2 * i));
  return true;
}

TEST(BuiltTree, SoundEffectsAreShortAndClean) {
  for (const AssetEntry& e : AssetManifest()) {
    if (e.kind != AssetKind::Sound) continue;
    SCOPED_TRACE(e.path);
    int rate = 0;
    std::vector<int16_t> s;
    ASSERT_TRUE(ReadWav(BuiltFile(e.path), &rate, s));
    EXPECT_TRUE(rate == 22050 || rate == 44100);
    ASSERT_FALSE(s.empty());
    EXPECT_LE(s.size(), size_t(rate) * 2) << "effects stay under two seconds";
    if (std::string(e.path) == "dat/se/c_at.wav") {
      // The beam sound loops: its end must run into its start.
      EXPECT_LT(std::abs(s.back() - s.front()), 4000);
    } else {
      // Attack and release ramps: no click at either end.
      EXPECT_LT(std::abs(int(s.front())), 200);
      EXPECT_LT(std::abs(int(s.back())), 200);
    }
  }
}

TEST(BuiltTree, MusicIsLongerThanItsLoopPointAndLoopsSmoothly) {
  for (const AssetEntry& e : AssetManifest()) {
    if (e.kind != AssetKind::Music) continue;
    SCOPED_TRACE(e.path);
    OggVorbis_File vf;
    ASSERT_EQ(ov_fopen(BuiltFile(e.path).c_str(), &vf), 0);
    const double seconds = ov_time_total(&vf, -1);
    const vorbis_info* info = ov_info(&vf, -1);
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);
    EXPECT_GT(seconds * 1000, e.loopMs + 1000.0);
    // Decode the whole track (stereo, checked as its middle). Going from the last sample to the loop
    // point must look like any other step of the waveform: its second difference stays within what 90 %
    // of the steps around the loop point and the end show. A click or a cut mid-note stands out far above
    // that.
    ASSERT_EQ(info->channels, 2);
    std::vector<float> pcm;
    for (;;) {
      float** chunk;
      int section;
      const long n = ov_read_float(&vf, &chunk, 4096, &section);
      if (n <= 0) break;
      for (long i = 0; i < n; ++i) pcm.push_back((chunk[0][i] + chunk[1][i]) / 2);
    }
    const size_t loop = size_t(std::llround(e.loopMs / 1000.0 * info->rate)), end = pcm.size();
    ASSERT_LT(loop + 2000, end);
    auto bend = [](float a1, float a0, float b) { return std::abs(b - (2 * a0 - a1)); };
    std::vector<float> around;
    for (size_t i = loop + 2; i < loop + 2000; ++i) around.push_back(bend(pcm[i - 2], pcm[i - 1], pcm[i]));
    for (size_t i = end - 2000; i < end; ++i) around.push_back(bend(pcm[i - 2], pcm[i - 1], pcm[i]));
    std::sort(around.begin(), around.end());
    EXPECT_LE(bend(pcm[end - 2], pcm[end - 1], pcm[loop]), around[around.size() * 9 / 10]);
    ov_clear(&vf);
  }
}

}  // namespace
