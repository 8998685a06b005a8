// Small synthesis toolkit shared by the sound effects and the music: oscillators, noise, envelopes,
// filters and the WAV writer. Everything is deterministic: noise comes from a seeded generator.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

constexpr int kSampleRate = 22050;
constexpr double kTwoPi = 6.283185307179586;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  double Next() {  // uniform in [-1, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483648.0 - 1.0;
  }

 private:
  uint32_t state_;
};

// One oscillator sample at phase p (cycles); a rounded square (a sine pushed gently into saturation)
// and a soft-edged saw keep the high end tame.
inline double Osc(Wave w, double p, Noise& noise) {
  const double f = p - std::floor(p);
  switch (w) {
    case Wave::Sine:
      return std::sin(kTwoPi * f);
    case Wave::Triangle:
      return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
    case Wave::Square:
      return std::tanh(std::sin(kTwoPi * f) * 1.6) * 0.9;
    case Wave::Saw:
      return (2 * f - 1) * 0.7 + std::sin(kTwoPi * f) * 0.2;
    case Wave::Noise:
      return noise.Next();
  }
  return 0;
}

// The gain that takes a sound of n samples to silence over its last `fade` samples: sample i of n.
inline double EndFade(size_t i, size_t n, size_t fade) {
  return i + fade < n ? 1.0 : double(n - i) / double(fade + 1);
}

// Attack-decay-sustain-release level at time t of a note lasting `len` seconds (release after len).
inline double Envelope(double t, double len, double attack, double decay, double sustain, double release) {
  if (t < 0) return 0;
  double level;
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + decay) {
    level = 1 - (1 - sustain) * (t - attack) / decay;
  } else {
    level = sustain;
  }
  if (t > len) {
    const double r = 1 - (t - len) / release;
    level *= r > 0 ? r : 0;
  }
  return level;
}

struct OnePole {  // low-pass; cutoff in Hz
  double a = 1, z = 0;
  void SetCutoff(double hz) { a = 1 - std::exp(-kTwoPi * hz / kSampleRate); }
  double Step(double x) { return z += a * (x - z); }
};

// Bends samples above `knee` smoothly towards `ceiling` (of full scale), which they never reach.
void SoftLimit(std::vector<float>& samples, double knee, double ceiling);
// Levels a sound effect: its loudest 100 ms at kEffectLoudness, peaks under kEffectCeiling.
void LevelEffect(std::vector<float>& samples);
// Levels a music track (interleaved stereo): its whole loudness at kMusicLoudness, peaks under
// kMusicCeiling.
void LevelMusic(std::vector<float>& stereo);

// The levels every generated sound is made to: effects and music each equally loud among themselves
// (K-weighted, in LUFS-like dB), with headroom left so the game's mix of music and several effects at
// once does not clip at the default volumes.
constexpr double kEffectLoudness = -16.0;
constexpr double kMusicLoudness = -20.5;
constexpr double kEffectCeiling = 0.42;  // -7.5 dB of full scale: a boss fight stacks several at once
constexpr double kMusicCeiling = 0.45;   // -6.9 dB: the encoder overshoots drum peaks by a few dB
// Short fades at both ends so a sound never starts or stops with a click.
void EdgeFades(std::vector<float>& samples, double seconds);
// 16-bit mono PCM WAV at kSampleRate.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples);
// A seed derived from a name (stable across runs and machines).
uint64_t HashNameForSeed(const char* name);
