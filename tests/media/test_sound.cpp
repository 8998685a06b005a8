// Sounds held in memory: a WAV plays on its own channel, an Ogg Vorbis track is decoded as it plays and
// loops back to its loop point without a gap. Fixtures are made here: a WAV written by hand and an Ogg
// Vorbis tone encoded with libvorbisenc.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "media/media.h"
#include "media/media_testing.h"
#include "media_fixture.h"
#include "oggenc/ogg_encode.h"

namespace {

constexpr int kRate = 44100;

void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// 16-bit mono PCM WAV of a square wave.
std::vector<uint8_t> MakeWav(int millis) {
  const uint32_t frames = static_cast<uint32_t>(kRate * millis / 1000);
  std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
  PutLe(wav, 36 + frames * 2, 4);
  wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(wav, 16, 4);
  PutLe(wav, 1, 2);  // PCM
  PutLe(wav, 1, 2);  // mono
  PutLe(wav, kRate, 4);
  PutLe(wav, kRate * 2, 4);
  PutLe(wav, 2, 2);
  PutLe(wav, 16, 2);
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  PutLe(wav, frames * 2, 4);
  for (uint32_t i = 0; i < frames; ++i)
    PutLe(wav, (i / 50) % 2 != 0 ? 8000u : static_cast<uint16_t>(-8000), 2);
  return wav;
}

// `seconds` of a 440 Hz tone, mono 44.1 kHz, as Ogg Vorbis.
std::vector<uint8_t> MakeOgg(double seconds) {
  std::vector<float> pcm(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * i / kRate));
  std::vector<uint8_t> out;
  EXPECT_TRUE(EncodeOggVorbis(pcm.data(), pcm.size(), 1, kRate, 0.3f, 1, out));
  return out;
}

// Polls until `done` holds or five seconds pass (the dummy audio device plays in real time).
template <typename F>
bool WaitFor(F done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

class SoundTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(StartTestMedia());
    WriteTestFile("se/beep.wav", MakeWav(100));
    WriteTestFile("bgm/tone_0.ogg", MakeOgg(1.0));
  }
};

TEST_F(SoundTest, WavPlaysOnceOrLoops) {
  const int once = LoadSoundFile("dat/se/beep.wav", 3, -1);
  const int loop = LoadSoundFile("dat/se/beep.wav", 3, -1);
  ASSERT_GT(once, 0);
  ASSERT_GT(loop, 0);
  EXPECT_NE(once, loop);
  EXPECT_NEAR(SoundLengthMillis(once), 100, 2);
  EXPECT_EQ(IsSoundPlaying(once), 0);
  ASSERT_EQ(PlaySoundHandle(once, kPlayBackground), 0);
  ASSERT_EQ(PlaySoundHandle(loop, kPlayLoop), 0);
  EXPECT_EQ(IsSoundPlaying(once), 1);
  EXPECT_TRUE(WaitFor([&] { return IsSoundPlaying(once) == 0; }));
  EXPECT_EQ(IsSoundPlaying(loop), 1);  // its own channel, still looping
  EXPECT_EQ(StopSoundHandle(loop), 0);
  EXPECT_EQ(IsSoundPlaying(loop), 0);
  // Playing again restarts only that sound.
  PlaySoundHandle(loop, kPlayLoop);
  PlaySoundHandle(once, kPlayBackground);
  PlaySoundHandle(once, kPlayBackground);
  EXPECT_EQ(IsSoundPlaying(loop), 1);
  EXPECT_EQ(DeleteSoundHandle(once), 0);
  EXPECT_EQ(DeleteSoundHandle(loop), 0);
  EXPECT_EQ(IsSoundPlaying(loop), -1);
}

TEST_F(SoundTest, OggPlaysOnceOrLoops) {
  const int once = LoadSoundFile("dat/bgm/tone_0.ogg", 3, -1);
  const int loop = LoadSoundFile("dat/bgm/tone_0.ogg", 3, -1);
  ASSERT_GT(once, 0);
  ASSERT_GT(loop, 0);
  EXPECT_NEAR(SoundLengthMillis(once), 1000, 2);
  EXPECT_EQ(SetSoundLoopPoint(600, loop), 0);
  EXPECT_EQ(SetSoundVolume(91, loop), 0);
  ASSERT_EQ(PlaySoundHandle(once, kPlayBackground), 0);
  ASSERT_EQ(PlaySoundHandle(loop, kPlayLoop), 0);
  EXPECT_EQ(IsSoundPlaying(once), 1);
  EXPECT_EQ(IsSoundPlaying(loop), 1);
  EXPECT_TRUE(WaitFor([&] { return IsSoundPlaying(once) == 0; }));
  EXPECT_EQ(IsSoundPlaying(loop), 1);
  // Replacing the music: stop, delete, load, start.
  EXPECT_EQ(StopSoundHandle(loop), 0);
  EXPECT_EQ(IsSoundPlaying(loop), 0);
  EXPECT_EQ(DeleteSoundHandle(loop), 0);
  const int next = LoadSoundFile("dat/bgm/tone_0.ogg", 3, -1);
  EXPECT_EQ(PlaySoundHandle(next, kPlayLoop), 0);
  EXPECT_EQ(IsSoundPlaying(next), 1);
  DeleteSoundHandle(next);
  DeleteSoundHandle(once);
}

TEST_F(SoundTest, OggLoopResumesAtTheLoopPointWithoutAGap) {
  const int track = LoadSoundFile("dat/bgm/tone_0.ogg", 3, -1);
  ASSERT_GT(track, 0);
  // One pass of the whole track, then the same track looping from 0.6 s.
  std::vector<int16_t> once(2 * 2 * kRate), looped(2 * 2 * kRate);
  const int length = PullSoundFrames(track, false, once.data(), 2 * kRate);
  ASSERT_EQ(length, kRate);
  ASSERT_EQ(SetSoundLoopPoint(600, track), 0);
  ASSERT_EQ(PullSoundFrames(track, true, looped.data(), 2 * kRate), 2 * kRate);
  const int loopFrame = kRate * 600 / 1000;
  int worst = 0;
  for (int i = 0; i < 2 * kRate; ++i) {
    // Frame i of the loop is frame i of the track, then frame loopFrame + (i - length) after the end.
    const int source = i < length ? i : loopFrame + (i - length) % (length - loopFrame);
    for (int c = 0; c < 2; ++c)
      worst = std::max(worst, std::abs(looped[static_cast<size_t>(2 * i + c)] -
                                       once[static_cast<size_t>(2 * source + c)]));
  }
  EXPECT_LE(worst, 2);  // the same samples: no gap, no repeat, no click
  DeleteSoundHandle(track);
}

TEST_F(SoundTest, VolumeScalesMusicInTheDecoder) {
  const int track = LoadSoundFile("dat/bgm/tone_0.ogg", 3, -1);
  std::vector<int16_t> full(2 * 4410), quiet(2 * 4410);
  SetSoundVolume(255, track);
  PullSoundFrames(track, false, full.data(), 4410);
  SetSoundVolume(0, track);
  PullSoundFrames(track, false, quiet.data(), 4410);
  int fullPeak = 0, quietPeak = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    fullPeak = std::max(fullPeak, std::abs(static_cast<int>(full[i])));
    quietPeak = std::max(quietPeak, std::abs(static_cast<int>(quiet[i])));
  }
  EXPECT_GT(fullPeak, 10000);  // a 0.5 tone
  EXPECT_EQ(quietPeak, 0);
  DeleteSoundHandle(track);
}

TEST_F(SoundTest, MissingAndInvalidSoundsDoNothing) {
  WriteTestFile("se/broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
  WriteTestFile("bgm/broken.ogg", {'O', 'g', 'g', 'S', 0, 0, 0, 0});
  EXPECT_EQ(LoadSoundFile("dat/se/none.wav"), -1);
  EXPECT_EQ(LoadSoundFile("dat/se/broken.wav"), -1);
  EXPECT_EQ(LoadSoundFile("dat/bgm/broken.ogg"), -1);
  for (int handle : {-1, 0, 255, 100000}) {
    SCOPED_TRACE(handle);
    EXPECT_EQ(PlaySoundHandle(handle, kPlayLoop), -1);
    EXPECT_EQ(StopSoundHandle(handle), -1);
    EXPECT_EQ(IsSoundPlaying(handle), -1);
    EXPECT_EQ(SetSoundVolume(100, handle), -1);
    EXPECT_EQ(SetSoundLoopPoint(100, handle), -1);
    EXPECT_EQ(DeleteSoundHandle(handle), -1);
  }
}

}  // namespace
