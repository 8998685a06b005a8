#!/usr/bin/env python3
"""Figures of a mix captured by the replay runner (`polarim-replay --audio FILE.wav`): the largest step
from one sample to the next (a click), the steps over 1000, the peak and RMS in dBFS and the samples at
full scale. With `--trace` (the same run's trace) the steps are also given around every change of the
music state, where one track stops and the next starts.

Usage: scripts/mix_report.py MIX.wav [--trace TRACE.tsv] [--frame F]...
"""
import argparse
import array
import math
import sys
import wave

FRAME_SAMPLES = 735  # a frame's share of 44.1 kHz
STEP_LIMIT = 1000


def read_mix(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            sys.exit(f"{path}: 16-bit samples expected")
        channels = w.getnchannels()
        data = array.array("h")
        data.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    return [data[c::channels] for c in range(channels)]


def db(value):
    return 20 * math.log10(value / 32768) if value > 0 else float("-inf")


def steps(channels, begin, end):
    """The largest step, where it is (sample index), the count of steps over the limit and of those
    standing alone: three times any other step within 8 samples, a click rather than a loud sound."""
    largest, where, count, alone = 0, begin, 0, 0
    for ch in channels:
        lo, hi = max(begin, 1), min(end, len(ch))
        for i in range(lo, hi):
            d = abs(ch[i] - ch[i - 1])
            if d > STEP_LIMIT:
                count += 1
                near = max(abs(ch[j] - ch[j - 1]) for j in range(max(i - 8, 1), min(i + 9, len(ch))) if j != i)
                if d > 3 * near:
                    alone += 1
            if d > largest:
                largest, where = d, i
    return largest, where, count, alone


def music_switches(trace_path):
    """Frames whose MusicState differs from the frame before, with the states."""
    with open(trace_path) as f:
        header = f.readline().rstrip("\n").split("\t")
        frame_col, music_col, state_col = header.index("frame"), header.index("MusicState"), header.index("GameState")
        out, last = [], None
        for line in f:
            cols = line.rstrip("\n").split("\t")
            music = int(cols[music_col])
            if last is not None and music != last:
                out.append((int(cols[frame_col]), last, music, int(cols[state_col])))
            last = music
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("wav")
    parser.add_argument("--trace", help="the trace of the same run: report each music state change")
    parser.add_argument("--frame", type=int, action="append", default=[], help="report the steps around a frame")
    args = parser.parse_args()

    channels = read_mix(args.wav)
    total = sum(len(c) for c in channels)
    if total == 0:
        sys.exit(f"{args.wav}: no samples")
    peak, peak_at = max((max((abs(v), i) for i, v in enumerate(c)) for c in channels))
    square = sum(sum(v * v for v in c) for c in channels)
    clipped = sum(sum(1 for v in c if v in (32767, -32768)) for c in channels)
    largest, where, count, alone = steps(channels, 0, len(channels[0]))
    print(f"{args.wav}: {len(channels[0]) / 44100:.1f} s")
    print(f"  peak {db(peak):.1f} dBFS ({peak}, frame {peak_at // FRAME_SAMPLES}), RMS {db(math.sqrt(square / total)):.1f} dBFS, clipped {clipped}")
    print(f"  largest step {largest} (frame {where // FRAME_SAMPLES}), steps > {STEP_LIMIT}: {count}, of them alone (clicks): {alone}")

    around = [(f, None) for f in args.frame]
    if args.trace:
        around += [(f, (a, b, g)) for f, a, b, g in music_switches(args.trace)]
    for frame, change in around:
        # The frame that switches and the one after it: the old track's last samples and the new one's first.
        big, at, n, alone = steps(channels, (frame - 1) * FRAME_SAMPLES, (frame + 2) * FRAME_SAMPLES)
        label = f"music {change[0]} -> {change[1]} in state {change[2]}" if change else "asked"
        print(f"  frame {frame} ({label}): largest step {big} (frame {at // FRAME_SAMPLES}), steps > {STEP_LIMIT}: {n}, alone: {alone}")


if __name__ == "__main__":
    main()
