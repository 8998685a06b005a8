// The effect pool with every slot busy: one frame's update and its draw, as shares of the 16.67 ms frame.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_support.h"
#include "core/stage_run.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "media/media.h"
#include "player/player.h"
#include "stage/block.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// Kinds in the stage scene's draw order.
constexpr int kDrawOrder[] = {36, 35, 34, 23, 24, 1,  2,  0,  4,  3,  29, 30, 8,
                              7,  25, 22, 17, 18, 21, 20, 27, 28, 33, 13, 12, 10};

// A full pool of long-lived objects of every drawn kind, spread over the screen, with real textures.
EffectObject Snapshot[kEffectCapacity];

void Prepare() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  StartHeadless();
  const int image = MakeScreenImage(64, 64, 1);
  for (int& h : EffectImages) h = image;
  std::memset(&StageRun, 0, sizeof StageRun);
  StageRun.TimeLimit = StageRun.TimeLeft = 100;
  std::memset(&Player, 0, sizeof Player);
  ClearBlockGrid();
  std::memset(Effects, 0, sizeof Effects);
  const int kinds = sizeof kDrawOrder / sizeof kDrawOrder[0];
  for (int i = 0; i < kEffectCapacity; ++i) {
    const int kind = kDrawOrder[i % kinds];
    EffectObject* e = TakeEffect(kind, 50 + (i * 37) % 700, 50 + (i * 53) % 500);
    e->image = image;
    e->scale = i % 2 ? 1.0 : 0.6;
    SetAdditive(*e, 120);
    e->life = 600;
    e->period = 100;
    e->width = e->height = 10;
    e->facing = i % 2;
    // Orbs stay away from the gauge, so none ends during the measurement.
    if (kind == kEffectTimeOrb) {
      e->x = 100;
      e->left = 90;
      e->right = 110;
      e->top = e->y - 10;
      e->bottom = e->y + 10;
      e->drawStyle = kScreenCoordinates;
    }
  }
  std::memcpy(Snapshot, Effects, sizeof Snapshot);
}

void ShareOfFrame(benchmark::State& state) {
  state.counters["frame_share_percent"] = benchmark::Counter(
      kFrameSeconds / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One update of 1024 live objects (the pool is restored between frames, so it stays full).
void BM_UpdateFullPool(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    std::memcpy(Effects, Snapshot, sizeof Effects);
    UpdateEffects();
    benchmark::ClobberMemory();
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_UpdateFullPool);

// Drawing 1024 live objects, one walk per kind as the stage scene does, with sprites of the given size
// (the renderer's fill dominates this cost).
void BM_DrawFullPool(benchmark::State& state) {
  Prepare();
  std::memcpy(Effects, Snapshot, sizeof Effects);
  const int size = static_cast<int>(state.range(0));
  const int image = MakeScreenImage(size, size, 1);
  for (EffectObject& e : Effects) e.image = image;
  for (auto _ : state) {
    ClearScreen();
    for (int kind : kDrawOrder) DrawEffects(kind);
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_DrawFullPool)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

// The whole frame of the pools: update and draw.
void BM_UpdateAndDrawFullPool(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    std::memcpy(Effects, Snapshot, sizeof Effects);
    UpdateObjectPools();
    ClearScreen();
    for (int kind : kDrawOrder) DrawEffects(kind);
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_UpdateAndDrawFullPool)->Unit(benchmark::kMillisecond);

// The pool filled as the game fills it: the spawners' own kinds, images, sizes, turns and blends (ice
// shards, sparks, flames, spinners, trails, rings, sheets, fading and popping pictures) spread over the
// screen, the pool restored before each frame. Unlike the cases above, whose screen images the sprite cache
// never takes, this measures what the cache does for a full screen of real effects.
EffectObject RealSnapshot[kEffectCapacity];

void PrepareReal() {
  Prepare();
  static bool ready = false;
  if (ready) return;
  ready = true;
  LoadEffectImages();
  std::memset(Effects, 0, sizeof Effects);
  int live = 0;
  for (int i = 0; live < kEffectCapacity && i < 20 * kEffectCapacity; ++i) {
    const double x = 40 + (i * 37) % 720, y = 40 + (i * 53) % 520;
    switch (i % 9) {
      case 0:
        SpawnIceShatter(x, y);
        break;
      case 1:
        SpawnNoDamageSparks(i % 2, x, y);
        break;
      case 2:
        SpawnFlame(x, y);
        break;
      case 3:
        SpawnSpinner(x, y);
        break;
      case 4:
        SpawnDashTrail(x, y);
        break;
      case 5:
        SpawnRingWave(x, y, i % 2 ? 3 : -3);
        break;
      case 6:
        SpawnSheetForward(x, y);
        break;
      case 7:
        SpawnFadingImage(40 + i % 9, x, y, 0.05 * i);
        break;
      default:
        SpawnPopImage(40 + i % 9, x, y);
        break;
    }
    live = 0;
    for (const EffectObject& e : Effects) live += e.active;
  }
  std::memcpy(RealSnapshot, Effects, sizeof RealSnapshot);
}

// Drawing the full pool of real effects, one walk per kind in the stage scene's order.
void BM_DrawFullPoolRealImages(benchmark::State& state) {
  PrepareReal();
  std::memcpy(Effects, RealSnapshot, sizeof Effects);
  for (auto _ : state) {
    ClearScreen();
    for (int kind : kDrawOrder) DrawEffects(kind);
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_DrawFullPoolRealImages)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Their whole frame: update and draw (the pool restored before each).
void BM_UpdateAndDrawFullPoolRealImages(benchmark::State& state) {
  PrepareReal();
  for (auto _ : state) {
    std::memcpy(Effects, RealSnapshot, sizeof Effects);
    UpdateObjectPools();
    ClearScreen();
    for (int kind : kDrawOrder) DrawEffects(kind);
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_UpdateAndDrawFullPoolRealImages)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The cost of a spawn into an almost full pool (the linear scan from slot 0).
void BM_SpawnIntoNearlyFullPool(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    std::memcpy(Effects, Snapshot, sizeof Effects);
    Effects[kEffectCapacity - 1].active = 0;
    benchmark::DoNotOptimize(TakeEffect(3, 0, 0));
  }
}
BENCHMARK(BM_SpawnIntoNearlyFullPool);

}  // namespace
