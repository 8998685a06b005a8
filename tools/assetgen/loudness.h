// Loudness as a listener hears it, for levelling the generated sounds and checking them: the signal is
// K-weighted (the high-shelf and high-pass shape of ITU-R BS.1770, made for any sample rate) and its mean
// square given in dB with the standard -0.691 offset, so values read like LUFS.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace loudness {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The K-weighted signal.
inline std::vector<double> KWeighted(const float* x, size_t n, int rate) {
  const double pi = 3.141592653589793;
  // High shelf: +4 dB above about 1.5 kHz.
  const double a = std::pow(10.0, 4.0 / 40), w0 = 2 * pi * 1500.0 / rate, q = 1 / std::sqrt(2.0);
  const double alpha = std::sin(w0) / (2 * q), c = std::cos(w0), sa = 2 * std::sqrt(a) * alpha;
  const double s0 = (a + 1) - (a - 1) * c + sa;
  Biquad shelf{a * ((a + 1) + (a - 1) * c + sa) / s0, -2 * a * ((a - 1) + (a + 1) * c) / s0,
               a * ((a + 1) + (a - 1) * c - sa) / s0, 2 * ((a - 1) - (a + 1) * c) / s0,
               ((a + 1) - (a - 1) * c - sa) / s0};
  // High pass at 38 Hz.
  const double w1 = 2 * pi * 38.0 / rate, alpha1 = std::sin(w1) / (2 * 0.5), c1 = std::cos(w1);
  const double h0 = 1 + alpha1;
  Biquad high{(1 + c1) / 2 / h0, -(1 + c1) / h0, (1 + c1) / 2 / h0, -2 * c1 / h0, (1 - alpha1) / h0};
  std::vector<double> out(n);
  for (size_t i = 0; i < n; ++i) out[i] = high.Step(shelf.Step(x[i]));
  return out;
}

inline double ToDb(double meanSquare) { return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -200; }

// The loudest stretch of `window` seconds (the whole sound when shorter), stepping a quarter window: how
// loud a short effect strikes the ear.
inline double LoudestWindow(const float* x, size_t n, int rate, double window = 0.1) {
  const std::vector<double> k = KWeighted(x, n, rate);
  const size_t w = std::max<size_t>(1, std::min(n, size_t(window * rate)));
  double best = 0;
  for (size_t start = 0; start + w <= n; start += std::max<size_t>(1, w / 4)) {
    double sum = 0;
    for (size_t i = start; i < start + w; ++i) sum += k[i] * k[i];
    best = std::max(best, sum / w);
  }
  return ToDb(best);
}

// The loudness of a whole piece (blocks of 400 ms overlapping by three quarters, quiet passages gated
// out as BS.1770 does: below -70, then 10 dB under the ungated level).
inline double Integrated(const float* x, size_t n, int rate) {
  const std::vector<double> k = KWeighted(x, n, rate);
  const size_t w = size_t(0.4 * rate), hop = w / 4;
  std::vector<double> blocks;
  for (size_t start = 0; start + w <= n; start += hop) {
    double sum = 0;
    for (size_t i = start; i < start + w; ++i) sum += k[i] * k[i];
    blocks.push_back(sum / w);
  }
  auto gatedMean = [&](double floorDb) {
    double sum = 0;
    size_t count = 0;
    for (double b : blocks) {
      if (ToDb(b) > floorDb) {
        sum += b;
        ++count;
      }
    }
    return count > 0 ? sum / count : 0.0;
  };
  const double ungated = gatedMean(-70);
  return ToDb(gatedMean(ToDb(ungated) - 10));
}

// The middle of interleaved stereo, (left + right) / 2: what a piece sounds like as mono.
inline std::vector<float> Middle(const std::vector<float>& stereo) {
  std::vector<float> mid(stereo.size() / 2);
  for (size_t i = 0; i < mid.size(); ++i) mid[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
  return mid;
}

inline double PeakDb(const float* x, size_t n) {
  double peak = 0;
  for (size_t i = 0; i < n; ++i) peak = std::max(peak, double(std::abs(x[i])));
  return peak > 0 ? 20 * std::log10(peak) : -200;
}

}  // namespace loudness
