// Three-digit readouts (timer, clear time, ranking rows): each digit is clamped on its own, so a
// value the readout cannot hold shows 0 in the digit that overflows rather than a wrong picture.
#pragma once

struct ThreeDigits {
  int digit[3];  // hundreds, tens, ones; each 0..9
};

constexpr int ClampDigit(int d) { return d < 0 || d > 9 ? 0 : d; }

// Hundreds v / 100, tens (v mod 100) / 10, ones v mod 10, with C++'s truncating division; any digit
// outside 0..9 (a value of 1000 or more, or a negative value) becomes 0.
constexpr ThreeDigits SplitThreeDigits(int v) {
  return {{ClampDigit(v / 100), ClampDigit(v % 100 / 10), ClampDigit(v % 10)}};
}
