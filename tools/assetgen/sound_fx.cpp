// Sound effects: each file of the sound table is a short layered recipe (tones with pitch sweeps,
// filtered noise), shaped by envelopes, levelled to one loudness with headroom and written as 16-bit mono
// WAV.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "assetgen/generate.h"
#include "assetgen/loudness.h"
#include "assetgen/synth.h"

namespace {

struct Layer {
  Wave wave;
  double f0, f1;      // start and end frequency (Hz), exponential sweep; noise: low-pass cutoffs
  double start, len;  // seconds
  double attack, release;
  double amp;
  double vibrato = 0;  // depth in semitones at 7 Hz
  double tremolo = 0;  // depth 0..1 at 18 Hz
};

struct Recipe {
  const char* name;
  double seconds;
  std::vector<Layer> layers;
};

// Equal-tempered pitch: Note(12) = 880 Hz, and Note(15) ≈ 1046.5 Hz.
double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Each recipe's name is matched against a file's base name in MakeSound, and its position fixes
// its noise seed. Layers give wave, f0, f1, start, len, attack, release and amp, with optional
// vibrato and tremolo after them. In c_at's noise layer, {…, 0.35, 0, 0.2} means amp 0.35, no
// vibrato and tremolo 0.2.
std::vector<Recipe> Recipes() {
  using W = Wave;
  std::vector<Recipe> r;
  r.push_back({"c_at",
               1.0,
               {{W::Noise, 5000, 5000, 0, 1.0, 0.001, 0.001, 0.35, 0, 0.2},
                {W::Sine, 1760, 1760, 0, 1.0, 0.001, 0.001, 0.25, 0.3},
                {W::Sine, 2640, 2640, 0, 1.0, 0.001, 0.001, 0.15, 0.2}}});
  r.push_back({"cjump", 0.2, {{W::Square, 320, 760, 0, 0.14, 0.005, 0.05, 0.6}}});
  r.push_back(
      {"cdamage",
       0.35,
       {{W::Noise, 3000, 800, 0, 0.12, 0.002, 0.08, 0.6}, {W::Saw, 420, 140, 0, 0.25, 0.004, 0.08, 0.6}}});
  r.push_back({"cdeath",
               1.0,
               {{W::Triangle, Note(15), Note(-9), 0, 0.8, 0.01, 0.2, 0.7, 0.5},
                {W::Sine, Note(3), Note(-21), 0, 0.8, 0.01, 0.2, 0.4}}});
  r.push_back({"balloon", 0.35, {{W::Sine, 220, 420, 0, 0.25, 0.01, 0.08, 0.7, 1.5}}});
  r.push_back({"cursor",
               0.08,
               {{W::Sine, 1320, 1320, 0, 0.04, 0.002, 0.03, 0.7},
                {W::Triangle, 2640, 2640, 0, 0.03, 0.002, 0.02, 0.2}}});
  r.push_back({"decide",
               0.35,
               {{W::Triangle, Note(12), Note(12), 0, 0.07, 0.003, 0.05, 0.6},
                {W::Triangle, Note(19), Note(19), 0.07, 0.15, 0.003, 0.12, 0.6},
                {W::Sine, Note(31), Note(31), 0.07, 0.1, 0.003, 0.12, 0.2}}});
  r.push_back(
      {"fly",
       0.25,
       {{W::Noise, 2500, 6000, 0, 0.18, 0.02, 0.06, 0.5}, {W::Sine, 500, 900, 0, 0.15, 0.01, 0.06, 0.4}}});
  r.push_back(
      {"kick",
       0.18,
       {{W::Sine, 180, 55, 0, 0.12, 0.002, 0.05, 0.9}, {W::Noise, 4000, 1000, 0, 0.03, 0.001, 0.02, 0.5}}});
  r.push_back({"e_shot", 0.16, {{W::Square, 900, 300, 0, 0.11, 0.003, 0.04, 0.6}}});
  r.push_back(
      {"damage3",
       0.3,
       {{W::Noise, 3500, 600, 0, 0.15, 0.002, 0.08, 0.5}, {W::Square, 620, 180, 0, 0.2, 0.003, 0.07, 0.5}}});
  r.push_back({"nodam",
               0.35,
               {{W::Sine, 2200, 2150, 0, 0.02, 0.001, 0.3, 0.6},
                {W::Sine, 3310, 3290, 0, 0.02, 0.001, 0.22, 0.4},
                {W::Sine, 5120, 5100, 0, 0.02, 0.001, 0.12, 0.2}}});
  r.push_back({"zuru", 0.35, {{W::Noise, 900, 600, 0, 0.28, 0.03, 0.06, 0.8, 0, 0.6}}});
  r.push_back({"frb",
               0.5,
               {{W::Noise, 9000, 3000, 0, 0.08, 0.001, 0.1, 0.6},
                {W::Sine, 3520, 3500, 0.01, 0.02, 0.001, 0.25, 0.3},
                {W::Sine, 4700, 4680, 0.05, 0.02, 0.001, 0.2, 0.25},
                {W::Sine, 2960, 2950, 0.09, 0.02, 0.001, 0.25, 0.25},
                {W::Sine, 5900, 5880, 0.14, 0.02, 0.001, 0.2, 0.2}}});
  r.push_back({"fr00b",
               0.6,
               {{W::Sine, Note(15), Note(27), 0, 0.3, 0.02, 0.25, 0.5, 0.3},
                {W::Sine, Note(22), Note(34), 0.05, 0.3, 0.02, 0.25, 0.35},
                {W::Noise, 7000, 7000, 0, 0.3, 0.05, 0.2, 0.25}}});
  r.push_back(
      {"boad",
       1.2,
       {{W::Noise, 400, 500, 0, 1.0, 0.08, 0.15, 0.9, 0, 0.3}, {W::Sine, 70, 75, 0, 1.0, 0.08, 0.15, 0.4}}});
  r.push_back({"huttobi",
               0.4,
               {{W::Sine, 200, 1300, 0, 0.3, 0.005, 0.08, 0.8, 1.0},
                {W::Triangle, 100, 650, 0, 0.3, 0.005, 0.08, 0.3}}});
  r.push_back(
      {"bdamage",
       0.5,
       {{W::Noise, 4000, 400, 0, 0.25, 0.002, 0.2, 0.7}, {W::Sine, 160, 55, 0, 0.35, 0.003, 0.12, 0.8}}});
  r.push_back({"b_death",
               1.8,
               {{W::Noise, 3000, 150, 0, 1.5, 0.005, 0.3, 0.9}, {W::Sine, 90, 30, 0, 1.5, 0.01, 0.3, 0.7}}});
  r.push_back({"time_ex",
               0.45,
               {{W::Triangle, Note(3), Note(3), 0, 0.06, 0.003, 0.04, 0.5},
                {W::Triangle, Note(7), Note(7), 0.06, 0.06, 0.003, 0.04, 0.5},
                {W::Triangle, Note(10), Note(10), 0.12, 0.06, 0.003, 0.04, 0.5},
                {W::Triangle, Note(15), Note(15), 0.18, 0.12, 0.003, 0.12, 0.6},
                {W::Sine, Note(27), Note(27), 0.18, 0.1, 0.003, 0.12, 0.2}}});
  r.push_back({"fun", 0.2, {{W::Triangle, 320, 240, 0, 0.14, 0.01, 0.05, 0.7}}});
  // Each of the eight tinkles takes one step of this scale. fr00 sounds Note(15) ≈ 1046.5 Hz, with
  // a quieter partial 19 semitones above it (an octave and a fifth).
  const int pent[8] = {3, 5, 8, 10, 12, 15, 17, 20};
  static const char* const kTinkles[8] = {"fr00", "fr01", "fr02", "fr03", "fr04", "fr05", "fr06", "fr07"};
  for (int i = 0; i < 8; ++i) {
    r.push_back({kTinkles[i],
                 0.4,
                 {{W::Sine, Note(pent[i] + 12), Note(pent[i] + 12), 0, 0.02, 0.001, 0.35, 0.6},
                  {W::Sine, Note(pent[i] + 31), Note(pent[i] + 31), 0, 0.02, 0.001, 0.2, 0.2},
                  {W::Noise, 8000, 8000, 0, 0.02, 0.001, 0.05, 0.15}}});
  }
  r.push_back({"fire01",
               0.7,
               {{W::Noise, 900, 2500, 0, 0.5, 0.05, 0.15, 0.9, 0, 0.3},
                {W::Saw, 110, 90, 0, 0.5, 0.05, 0.15, 0.25}}});
  r.push_back({"fire02",
               0.6,
               {{W::Noise, 1500, 3000, 0, 0.45, 0.1, 0.1, 0.6, 0, 0.5},
                {W::Sine, 200, 600, 0, 0.45, 0.1, 0.1, 0.4}}});
  r.push_back({"b_shot",
               0.2,
               {{W::Square, 700, 380, 0, 0.14, 0.003, 0.05, 0.6},
                {W::Noise, 5000, 2000, 0, 0.05, 0.001, 0.03, 0.3}}});
  r.push_back({"btame",
               1.1,
               {{W::Sine, 180, 1000, 0, 1.0, 0.1, 0.08, 0.7, 0, 0.5},
                {W::Triangle, 360, 2000, 0, 1.0, 0.1, 0.08, 0.25}}});
  r.push_back({"b2s", 0.16, {{W::Triangle, 1000, 560, 0, 0.11, 0.002, 0.04, 0.7}}});
  r.push_back(
      {"b2l",
       0.6,
       {{W::Saw, 1500, 1350, 0, 0.5, 0.01, 0.08, 0.5, 0.6}, {W::Sine, 750, 700, 0, 0.5, 0.01, 0.08, 0.4}}});
  r.push_back({"b2j", 0.3, {{W::Sine, 150, 420, 0, 0.22, 0.005, 0.06, 0.8}}});
  r.push_back(
      {"b2k",
       0.2,
       {{W::Noise, 2500, 500, 0, 0.1, 0.001, 0.06, 0.7}, {W::Sine, 240, 90, 0, 0.12, 0.002, 0.05, 0.6}}});
  r.push_back({"b3s",
               0.45,
               {{W::Sine, 400, 900, 0, 0.08, 0.005, 0.05, 0.5},
                {W::Sine, 500, 1100, 0.1, 0.08, 0.005, 0.05, 0.5},
                {W::Sine, 600, 1300, 0.2, 0.08, 0.005, 0.08, 0.5}}});
  r.push_back({"b3z", 0.4, {{W::Noise, 800, 6000, 0, 0.3, 0.02, 0.08, 0.9}}});
  r.push_back({"b3c",
               0.6,
               {{W::Sine, 620, 615, 0, 0.02, 0.001, 0.5, 0.5},
                {W::Sine, 1510, 1500, 0, 0.02, 0.001, 0.4, 0.35},
                {W::Sine, 2730, 2720, 0, 0.02, 0.001, 0.3, 0.25},
                {W::Noise, 6000, 3000, 0, 0.02, 0.001, 0.05, 0.4}}});
  r.push_back(
      {"don",
       0.5,
       {{W::Sine, 95, 38, 0, 0.35, 0.002, 0.12, 1.0}, {W::Noise, 1200, 200, 0, 0.15, 0.002, 0.1, 0.5}}});
  r.push_back(
      {"adon",
       1.4,
       {{W::Noise, 500, 120, 0, 1.1, 0.01, 0.25, 1.0, 0, 0.4}, {W::Sine, 55, 35, 0, 1.1, 0.01, 0.25, 0.8}}});
  r.push_back({"b6l",
               0.9,
               {{W::Noise, 8000, 2000, 0, 0.7, 0.002, 0.2, 0.8, 0, 0.9},
                {W::Saw, 2400, 300, 0, 0.3, 0.002, 0.1, 0.35}}});
  r.push_back(
      {"b6fs",
       0.25,
       {{W::Saw, 1200, 480, 0, 0.18, 0.003, 0.05, 0.55}, {W::Noise, 6000, 2000, 0, 0.08, 0.001, 0.04, 0.3}}});
  return r;
}

// Layers are summed into one buffer of recipe.seconds. Each layer begins at its start time and
// stops after len + release, or at the end of the buffer, whichever comes first.
std::vector<float> Render(const Recipe& recipe, uint32_t seed) {
  const size_t n = size_t(recipe.seconds * kSampleRate);
  std::vector<float> out(n, 0.0f);
  Noise noise(seed);
  for (const Layer& l : recipe.layers) {
    double phase = 0;
    OnePole lp;
    const size_t begin = size_t(l.start * kSampleRate);
    const double total = l.len + l.release;
    for (size_t i = begin; i < n; ++i) {
      const double t = double(i - begin) / kSampleRate;
      if (t > total) break;
      // The sweep spans len + release, not just len. The 1e-6 floor keeps a zero-length layer from
      // dividing by zero.
      const double u = std::min(1.0, t / std::max(total, 1e-6));
      // Exponential sweep. For cjump (320→760 Hz over 0.19 s), the midpoint gives 320 × √2.375 ≈
      // 493 Hz.
      double f = l.f0 * std::pow(l.f1 / l.f0, u);
      if (l.vibrato > 0) f *= std::pow(2.0, l.vibrato / 12 * std::sin(kTwoPi * 7 * t));
      double s;
      if (l.wave == Wave::Noise) {
        // For noise, the swept frequency becomes the low-pass cutoff, and the filtered noise is
        // scaled by 2.
        lp.SetCutoff(f);
        s = lp.Step(noise.Next()) * 2;
      } else {
        // Phase advances in cycles per sample and is passed to Osc, so a sweep changes pitch
        // without jumps.
        phase += f / kSampleRate;
        s = Osc(l.wave, phase, noise);
      }
      double env = Envelope(t, l.len, l.attack, 0.0001, 1.0, l.release);
      // Tremolo dips the gain between 1 − depth and 1 at 18 Hz. With depth 0.6, the gain moves
      // between 0.4 and 1.
      if (l.tremolo > 0) env *= 1 - l.tremolo * (0.5 + 0.5 * std::sin(kTwoPi * 18 * t));
      out[i] += float(s * env * l.amp);
    }
  }
  return out;
}

// The beam sound loops: fold its tail over its head so the end runs into the start without a seam.
void MakeLoopable(std::vector<float>& s, size_t fold) {
  // The last fold samples are cross-faded into the first fold and then cut off. At i = 0 the
  // sample is wholly the old s[n], so when playback wraps from s[n-1] back to s[0], it hears the
  // original continuation.
  const size_t n = s.size() - fold;
  for (size_t i = 0; i < fold; ++i) {
    const double w = double(i) / fold;
    s[i] = float(s[i] * w + s[n + i] * (1 - w));
  }
  s.resize(n);
}

// A loop starts and ends at zero like every other sound: it is turned round (the loop stays the same
// cycle) to begin at its quietest crossing of zero, so its first play does not click either.
void StartAtZeroCrossing(std::vector<float>& s) {
  size_t best = 0;
  double quietest = 1e9;
  for (size_t i = 0; i < s.size(); ++i) {
    // The index wraps, so the pair spanning the end and the start of the loop also counts as a
    // crossing.
    const double before = s[(i + s.size() - 1) % s.size()], at = s[i];
    if ((before < 0) != (at < 0) && std::abs(before) + std::abs(at) < quietest) {
      quietest = std::abs(before) + std::abs(at);
      best = i;
    }
  }
  // Rotation keeps the same cycle of samples. With no sign change, best stays 0 and nothing moves;
  // an empty buffer also passes through unchanged.
  std::rotate(s.begin(), s.begin() + long(best), s.end());
}

}  // namespace

void SoftLimit(std::vector<float>& samples, double knee, double ceiling) {
  // Above the knee, magnitudes bend toward the ceiling along tanh but never reach it. With knee
  // 0.75 and ceiling 1, a sample of 1.0 becomes 0.75 + 0.25 × tanh(1) ≈ 0.940; the sign is kept.
  const double room = ceiling - knee;
  for (float& v : samples) {
    const double a = std::abs(v);
    if (a > knee) v = float(std::copysign(knee + room * std::tanh((a - knee) / room), double(v)));
  }
}

namespace {

// Scales to the loudness `target`, then limits; a few rounds, as the limiter takes a little loudness.
template <typename Measure>
void Level(std::vector<float>& samples, double target, double ceiling, Measure measure) {
  for (int round = 0; round < 3; ++round) {
    const double now = measure(samples);
    // A level this low is treated as silence and returns without scaling, so the gain below is
    // never huge.
    if (now < -150) return;  // silence
    // Gain in decibels: a measure of −20 against a target of −14 gives k = 10^0.3 ≈ 2.0. The
    // limiter knee sits at three quarters of the ceiling.
    const float k = float(std::pow(10.0, (target - now) / 20));
    for (float& v : samples) v *= k;
    SoftLimit(samples, ceiling * 0.75, ceiling);
  }
}

}  // namespace

void LevelEffect(std::vector<float>& samples) {
  // Effects are levelled by their loudest window rather than their average, so short sounds are
  // judged by their peak loudness.
  Level(samples, kEffectLoudness, kEffectCeiling,
        [](const std::vector<float>& s) { return loudness::LoudestWindow(s.data(), s.size(), kSampleRate); });
}

void LevelMusic(std::vector<float>& stereo) {
  // Measured on the middle of the two sides, so a part in the middle counts as it did in mono.
  Level(stereo, kMusicLoudness, kMusicCeiling, [](const std::vector<float>& s) {
    const std::vector<float> mid = loudness::Middle(s);
    return loudness::Integrated(mid.data(), mid.size(), kSampleRate);
  });
}

void EdgeFades(std::vector<float>& samples, double seconds) {
  // The fade is capped at half the buffer, so the fade-in and fade-out never overlap. The ramp
  // starts at zero gain on the very first and last samples.
  const size_t f = std::min(samples.size() / 2, size_t(seconds * kSampleRate));
  for (size_t i = 0; i < f; ++i) {
    const float w = float(i) / f;
    samples[i] *= w;
    samples[samples.size() - 1 - i] *= w;
  }
}

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples) {
  std::vector<uint8_t> out;
  auto u32 = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(uint8_t(v >> (8 * k)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int k = 0; k < 4; ++k) out.push_back(uint8_t(t[k]));
  };
  // Data size in bytes, at two bytes per 16-bit mono sample. The RIFF size adds the 36 header
  // bytes that follow it.
  const uint32_t data = uint32_t(samples.size() * 2);
  tag("RIFF");
  u32(36 + data);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSampleRate);
  // Byte rate = rate × 2 and block align = 2, both for one 16-bit channel.
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(data);
  for (float v : samples) {
    const double c = std::clamp(double(v), -1.0, 1.0);
    // Clamped first, so no value wraps when cast; −1.0 maps to −32767 and 1.0 to 32767, written
    // little-endian.
    u16(uint16_t(int16_t(std::lround(c * 32767))));
  }
  return out;
}

bool MakeSound(const AssetEntry& entry, std::vector<uint8_t>& wav) {
  std::string name = entry.path;
  // Keeps the base name without directory or extension: "a/b/cjump.wav" gives "cjump". A path
  // without '/' keeps all of it, since npos + 1 wraps to 0.
  name = name.substr(name.rfind('/') + 1);
  name = name.substr(0, name.rfind('.'));
  static const std::vector<Recipe> recipes = Recipes();
  for (size_t i = 0; i < recipes.size(); ++i) {
    if (name != recipes[i].name) continue;
    // Seeding with position + 1 gives each recipe its own noise that repeats from run to run.
    // Reordering the list changes the noise of the sounds that move.
    std::vector<float> s = Render(recipes[i], uint32_t(i + 1));
    if (name == "c_at") {
      // Folding a fifth of a second off the 1.0 s recipe leaves a 0.8 s loop. The loop gets no
      // edge fades, which would put a dip at every repeat.
      MakeLoopable(s, kSampleRate / 5);
      StartAtZeroCrossing(s);
    } else {
      EdgeFades(s, 0.004);
    }
    LevelEffect(s);
    wav = EncodeWav(s);
    return true;
  }
  // False when no recipe has this name; wav is left untouched.
  return false;
}
