// Music: each track is sequenced from code (chord progression, melody phrases, bass line, arpeggios,
// drums), rendered at 22050 Hz in stereo (bass, kick and snare in the middle, the other parts set a
// little to either side) and encoded to Ogg Vorbis. A track is an intro that lasts exactly
// its loop point, then a body that loops: notes ringing past the end are folded back onto the start of
// the body, so the jump from the end to the loop point is seamless.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "assetgen/generate.h"
#include "assetgen/synth.h"
#include "oggenc/ogg_encode.h"

namespace {

enum class Mood { Bright, Calm, Minor, Tense };

struct Song {
  const char* name;  // file stem
  double bpm;        // used when the track loops from its start
  int introBars;     // bars before the loop point (0: the whole track loops)
  int root;          // MIDI note of the key
  Mood mood;
  int progression[8];  // scale degrees (0-based), one per bar, repeated
  double swing;
  bool drums;
};

const Song kSongs[] = {
    {"ttl_0", 112, 0, 62, Mood::Bright, {0, 5, 3, 4, 0, 5, 1, 4}, 0, true},
    {"adv_0", 0, 2, 60, Mood::Calm, {0, 3, 4, 0, 5, 3, 1, 4}, 0, false},
    {"adv_1", 84, 0, 57, Mood::Minor, {0, 5, 2, 6, 0, 3, 4, 4}, 0, false},
    {"stg_0", 0, 4, 64, Mood::Bright, {0, 3, 4, 5, 0, 3, 1, 4}, 0.1, true},
    {"stg_1", 0, 8, 62, Mood::Minor, {0, 6, 5, 4, 0, 3, 6, 4}, 0, true},
    {"lmt_0", 168, 0, 57, Mood::Tense, {0, 0, 5, 5, 3, 3, 4, 4}, 0, true},
    {"boss_0", 0, 8, 52, Mood::Tense, {0, 5, 3, 4, 0, 5, 6, 4}, 0, true},
    {"boss_1", 0, 8, 55, Mood::Minor, {0, 3, 0, 4, 5, 3, 1, 4}, 0, true},
    {"boss_2", 0, 8, 53, Mood::Tense, {0, 6, 5, 6, 0, 6, 3, 4}, 0, true},
    {"boss_3", 0, 8, 57, Mood::Minor, {0, 5, 6, 4, 0, 5, 3, 4}, 0, true},
    {"boss_4", 150, 0, 50, Mood::Tense, {0, 1, 0, 6, 5, 6, 4, 4}, 0, true},
    {"boss_5", 160, 0, 54, Mood::Tense, {0, 5, 1, 4, 0, 3, 6, 4}, 0, true},
    {"end_0", 0, 8, 60, Mood::Calm, {0, 4, 5, 3, 0, 4, 3, 4}, 0, true},
};

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// The places of the parts across the stereo field: a little width, nothing far to one side.
const double kPadPan[3] = {-0.35, 0, 0.35};  // the chord's three tones
constexpr double kBellPan = 0.3;             // alternate bells swap sides
constexpr double kArpeggioPan = 0.3;
constexpr double kLeadPan = -0.2;
constexpr double kHatPan = 0.35;

// Every drum and bell hit dies away to silence over its last samples instead of stopping.
constexpr size_t kDrumRelease = kSampleRate / 200;  // 5 ms

double Freq(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

class Track {
 public:
  Track(double beatSec, size_t length, uint32_t seed)
      : beat_(beatSec), left_(length + 3 * kSampleRate, 0.0f), right_(left_.size(), 0.0f), noise_(seed) {}

  // Where the next notes sit, -1 left to 1 right. The nearer side keeps its full level and the other
  // side gives way, so a part in the middle is as loud as it was in mono.
  void SetPan(double pan) {
    panLeft_ = std::min(1.0, 1 - pan);
    panRight_ = std::min(1.0, 1 + pan);
  }

  // A pitched note: start and duration in beats.
  void Tone(double startBeat, double beats, double midi, Wave wave, double amp, double attack, double release,
            double vibrato = 0, double cutoff = 0) {
    const size_t s0 = size_t(startBeat * beat_ * kSampleRate);
    const double len = beats * beat_;
    const size_t n = size_t((len + release) * kSampleRate);
    const double f = Freq(midi);
    double phase = 0;
    OnePole lp;
    if (cutoff > 0) lp.SetCutoff(cutoff);
    for (size_t i = 0; i < n && s0 + i < left_.size(); ++i) {
      const double t = double(i) / kSampleRate;
      const double vib =
          vibrato > 0 && t > 0.15 ? std::pow(2.0, vibrato / 12 * std::sin(kTwoPi * 5.5 * t)) : 1;
      phase += f * vib / kSampleRate;
      double v = Osc(wave, phase, noise_);
      if (cutoff > 0) v = lp.Step(v);
      Add(s0 + i, v * amp * Envelope(t, len, attack, 0.08, 0.75, release));
    }
  }

  void Bell(double startBeat, double midi, double amp) {
    const size_t s0 = size_t(startBeat * beat_ * kSampleRate);
    const size_t n = size_t(1.2 * kSampleRate);
    const double f = Freq(midi);
    for (size_t i = 0; i < n && s0 + i < left_.size(); ++i) {
      const double t = double(i) / kSampleRate;
      const double e = std::exp(-t * 4.5) * std::min(1.0, t / 0.002) * EndFade(i, n, kDrumRelease);
      Add(s0 + i,
          amp * e * (std::sin(kTwoPi * f * t) + 0.35 * std::sin(kTwoPi * f * 2.76 * t) * std::exp(-t * 6)));
    }
  }

  void Kick(double startBeat, double amp) {
    const size_t s0 = size_t(startBeat * beat_ * kSampleRate);
    double phase = 0;
    const size_t n = size_t(0.22 * kSampleRate);
    for (size_t i = 0; i < n && s0 + i < left_.size(); ++i) {
      const double t = double(i) / kSampleRate;
      phase += (50 + 110 * std::exp(-t * 30)) / kSampleRate;
      Add(s0 + i, amp * std::sin(kTwoPi * phase) * std::exp(-t * 14) * std::min(1.0, t / 0.001) *
                      EndFade(i, n, kDrumRelease));
    }
  }

  void Snare(double startBeat, double amp) {
    const size_t s0 = size_t(startBeat * beat_ * kSampleRate);
    OnePole lp;
    lp.SetCutoff(5000);
    const size_t n = size_t(0.2 * kSampleRate);
    for (size_t i = 0; i < n && s0 + i < left_.size(); ++i) {
      const double t = double(i) / kSampleRate;
      const double body = std::sin(kTwoPi * 190 * t) * std::exp(-t * 30);
      Add(s0 + i, amp * (lp.Step(noise_.Next()) * 1.6 * std::exp(-t * 18) + body * 0.5) *
                      std::min(1.0, t / 0.001) * EndFade(i, n, kDrumRelease));
    }
  }

  void Hat(double startBeat, double amp) {
    const size_t s0 = size_t(startBeat * beat_ * kSampleRate);
    double prev = 0;
    const size_t n = size_t(0.05 * kSampleRate);
    for (size_t i = 0; i < n && s0 + i < left_.size(); ++i) {
      const double t = double(i) / kSampleRate;
      const double x = noise_.Next();
      Add(s0 + i, amp * (x - prev) * 0.5 * std::exp(-t * 70) * std::min(1.0, t / 0.0005) *
                      EndFade(i, n, kDrumRelease));  // high-passed noise
      prev = x;
    }
  }

  // Folds everything past `end` back onto the loop start, then trims to `end`: interleaved left, right.
  std::vector<float> Finish(size_t loopStart, size_t end) {
    std::vector<float> out(2 * end);
    for (size_t i = 0; i < left_.size(); ++i) {
      const size_t j = i < end ? i : loopStart + (i - end);
      if (j >= end) continue;
      out[2 * j] += left_[i];
      out[2 * j + 1] += right_[i];
    }
    return out;
  }

 private:
  void Add(size_t i, double v) {
    left_[i] += float(v * panLeft_);
    right_[i] += float(v * panRight_);
  }

  double beat_;
  std::vector<float> left_, right_;
  double panLeft_ = 1, panRight_ = 1;
  Noise noise_;
};

struct Plan {
  const Song& song;
  const int* scale;
  int Degree(int deg, int octave = 0) const {
    const int d = ((deg % 7) + 7) % 7;
    return song.root + scale[d] + 12 * (octave + (deg - d) / 7);
  }
};

// One melody phrase of two bars: eighth-note slots, chord tones on strong beats, steps between.
void Phrase(Track& tr, const Plan& p, double startBeat, int chord1, int chord2, uint32_t seed, bool answer,
            Wave lead, double amp) {
  Noise rng(seed);
  auto pick = [&](int n) { return int((rng.Next() + 1) * 0.5 * n) % n; };
  static const int kRhythms[4][8] = {
      {2, 0, 1, 1, 2, 0, 2, 0}, {1, 1, 2, 0, 1, 1, 2, 0}, {3, 0, 0, 1, 2, 0, 1, 1}, {2, 0, 2, 0, 1, 1, 1, 1}};
  int deg = chord1 + 2 * pick(3);
  for (int bar = 0; bar < 2; ++bar) {
    const int chord = bar == 0 ? chord1 : chord2;
    const int* rhythm = kRhythms[pick(4)];
    for (int k = 0; k < 8; ++k) {
      const int len = rhythm[k];
      if (len == 0) continue;
      if (k % 4 == 0) {  // strong beat: nearest chord tone
        const int options[3] = {chord, chord + 2, chord + 4};
        int best = options[0];
        for (int o : options) {
          for (int oct = -7; oct <= 7; oct += 7) {
            if (std::abs(o + oct - deg) < std::abs(best - deg)) best = o + oct;
          }
        }
        deg = best;
      } else {
        deg += pick(2) ? 1 : -1;
        if (pick(5) == 0) deg += pick(2) ? 2 : -2;
      }
      deg = std::clamp(deg, -2, 11);
      const bool last = bar == 1 && k >= 6;
      const int d = last && answer ? chord2 : deg;
      tr.Tone(startBeat + bar * 4 + k * 0.5, len * 0.5 * 0.92, p.Degree(d, 1), lead, amp, 0.01, 0.12, 0.25);
    }
  }
}

std::vector<float> Compose(const Song& song, const AssetEntry& entry, double* beatOut, size_t* loopStart) {
  const int* scale = (song.mood == Mood::Bright || song.mood == Mood::Calm) ? kMajor : kMinor;
  const Plan plan{song, scale};
  // Tempo: the intro lasts exactly the loop point when there is one.
  double beat = 60.0 / song.bpm;
  if (entry.loopMs > 0) beat = entry.loopMs / 1000.0 / (song.introBars * 4);
  *beatOut = beat;
  const double bar = beat * 4;
  const double intro = entry.loopMs > 0 ? entry.loopMs / 1000.0 : 0;
  int bodyBars = int(std::ceil((64.0 - intro) / bar));
  bodyBars = (bodyBars + 7) / 8 * 8;
  const double total = intro + bodyBars * bar;
  const size_t end = size_t(std::llround(total * kSampleRate));
  *loopStart = size_t(std::llround(intro * kSampleRate));
  Track tr(beat, end, uint32_t(HashNameForSeed(song.name)));

  const bool calm = song.mood == Mood::Calm;
  const bool tense = song.mood == Mood::Tense;
  const Wave lead = calm ? Wave::Triangle : tense ? Wave::Saw : Wave::Square;
  const double introBeats = song.introBars * 4.0;

  // Intro: pad chords and bells over the progression, drums only in the last bar.
  for (int b = 0; b < song.introBars; ++b) {
    const int chord = song.progression[b % 8];
    for (int n = 0; n < 3; ++n) {
      tr.SetPan(kPadPan[n]);
      tr.Tone(b * 4, 3.8, plan.Degree(chord + 2 * n), Wave::Triangle, 0.06, 0.3, 0.4);
    }
    tr.SetPan(0);
    tr.Tone(b * 4, 3.6, plan.Degree(chord, -1), Wave::Saw, 0.12, 0.02, 0.2, 0, 500);
    for (int k = 0; k < 4; ++k) {
      tr.SetPan(k % 2 == 0 ? -kBellPan : kBellPan);
      tr.Bell(b * 4 + k, plan.Degree(chord + 2 * ((k + b) % 3), 1), 0.07);
    }
    tr.SetPan(0);
    if (song.drums && b == song.introBars - 1) {
      for (int k = 0; k < 4; ++k) tr.Snare(b * 4 + k + 0.5 * (k == 3), 0.15 + 0.05 * k);
    }
  }
  // Body: sections of eight bars, melody phrases over the progression.
  for (int b = 0; b < bodyBars; ++b) {
    const double s = introBeats + b * 4;
    const int chord = song.progression[b % 8];
    const int section = (b / 8) % 4;  // A, B, A, C
    // Bass.
    const double bassAmp = tense ? 0.22 : 0.18;
    tr.SetPan(0);
    for (int k = 0; k < (calm ? 2 : 4); ++k) {
      const double step = calm ? 2 : 1;
      const int deg = (k % 2 == 1 && !calm) ? chord + 4 : chord;
      tr.Tone(s + k * step, step * 0.85, plan.Degree(deg, -1), Wave::Saw, bassAmp, 0.005, 0.06, 0, 700);
      if (tense)
        tr.Tone(s + k * step + 0.5, 0.4, plan.Degree(chord, -1), Wave::Saw, bassAmp * 0.7, 0.005, 0.05, 0,
                700);
    }
    // Arpeggio or pad.
    if (calm) {
      for (int n = 0; n < 3; ++n) {
        tr.SetPan(kPadPan[n]);
        tr.Tone(s, 3.8, plan.Degree(chord + 2 * n), Wave::Triangle, 0.05, 0.4, 0.4);
      }
      for (int k = 0; k < 8; ++k) {
        tr.SetPan(k % 2 == 0 ? -kBellPan : kBellPan);
        tr.Bell(s + k * 0.5, plan.Degree(chord + 2 * (k % 3), 1 + (k % 4 == 3)), 0.04);
      }
    } else {
      tr.SetPan(kArpeggioPan);
      for (int k = 0; k < 8; ++k) {
        const int deg = chord + 2 * ((k * (section == 1 ? 2 : 1)) % 3);
        tr.Tone(s + k * 0.5 + song.swing * (k % 2), 0.35, plan.Degree(deg), Wave::Triangle, 0.06, 0.005,
                0.08);
      }
    }
    // Melody in two-bar phrases; the B section an octave of answers, C thinner.
    if (b % 2 == 0) {
      const uint32_t seed = uint32_t(section == 2 ? 0 : section) * 977 + uint32_t(b % 8) * 131 + 7;
      const double amp = calm ? 0.16 : 0.12;
      tr.SetPan(kLeadPan);
      if (section != 3 || b % 4 == 0) {
        Phrase(tr, plan, s, chord, song.progression[(b + 1) % 8],
               seed + uint32_t(std::strlen(song.name)) * 31, (b % 8) == 6, lead, amp);
      }
    }
    // Drums.
    if (song.drums) {
      for (int k = 0; k < 4; ++k) {
        tr.SetPan(0);
        if (k % 2 == 0 || tense) tr.Kick(s + k, 0.5);
        if (k % 2 == 1) tr.Snare(s + k, calm ? 0.12 : 0.25);
        tr.SetPan(kHatPan);
        tr.Hat(s + k + 0.5 + song.swing, 0.18);
        tr.SetPan(-kHatPan);
        if (!calm) tr.Hat(s + k, 0.1);
      }
      tr.SetPan(0);
      if (b % 8 == 7) {
        tr.Snare(s + 3.5, 0.2);
        tr.Snare(s + 3.75, 0.22);
      }
    }
  }
  return tr.Finish(*loopStart, end);
}

}  // namespace

uint64_t HashNameForSeed(const char* name) {
  uint64_t h = 1469598103934665603ull;
  for (; *name; ++name) h = (h ^ uint8_t(*name)) * 1099511628211ull;
  return h ^ (h >> 29);
}

bool MakeMusic(const AssetEntry& entry, std::vector<uint8_t>& ogg) {
  std::string stem = entry.path;
  stem = stem.substr(stem.rfind('/') + 1);
  stem = stem.substr(0, stem.rfind('.'));
  for (size_t i = 0; i < std::size(kSongs); ++i) {
    const Song& song = kSongs[i];
    if (stem != song.name) continue;
    if ((entry.loopMs > 0) != (song.introBars > 0)) return false;  // the manifest and the song disagree
    double beat;
    size_t loopStart;
    std::vector<float> pcm = Compose(song, entry, &beat, &loopStart);
    LevelMusic(pcm);
    return EncodeOggVorbis(pcm.data(), pcm.size() / 2, 2, kSampleRate, 0.1f, int(0x504C4D00u + uint32_t(i)),
                           ogg);
  }
  return false;
}
