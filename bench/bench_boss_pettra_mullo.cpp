// The bosses of stages 2 and 3 at their busiest: whole fight frames (update and draw) over their cycles,
// and the update and the draw of the busiest frame of each cycle on its own.
//  - pettra: the last hit point's script, lasers in flight with their trails, walkers on the floor;
//  - mullo: the zigzag flight with its dash trail, damage zones from two cycles and a fountain in the air.
//
//   frame_share_percent  time of the work measured / 16.67 ms, in percent
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "bosses/boss.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "draw/draw_stage.h"
#include "effects/emitters.h"
#include "media/media.h"
#include "player/player.h"
#include "scenes/stage_scene.h"
#include "shell/scene.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kPettra = 1;
constexpr int kMullo = 2;

void ShareOfFrame(benchmark::State& state) {
  state.counters["frame_share_percent"] = benchmark::Counter(
      kFrameSeconds / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Prepare() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  StartHeadless(POLARIM_BINARY_DIR "/dat");
  LoadBootAssets();
  ResetRun();
}

// The stage's boss area as the game starts it, its entrance skipped, at `hp` hit points.
void StartFight(int stage, int hp) {
  ResetHeroForRun();
  StageRun.StageIndex = stage;
  GameState = 24;
  StartBossArea();
  GameState = 25;
  StageRun.FrameCount = 300;
  Boss.hp = hp;
  ResetInputCounts();
}

// Runs the fight until `frames` of its cycle have passed (the heroine standing still and unhurt).
void RunTo(int frames) {
  for (int f = 0; f < frames; ++f) {
    Player.hp = Player.maxHp;
    ClearScreen();
    UpdateBossFight();
  }
}

// Whole frames over and over the fight, restarting it whenever it ends or after `cycle` frames.
void FightFrames(benchmark::State& state, int stage, int hp, int cycle) {
  Prepare();
  StartFight(stage, hp);
  int frame = 0;
  for (auto _ : state) {
    Player.hp = Player.maxHp;
    ClearScreen();
    UpdateBossFight();
    if (++frame % cycle == 0 || GameState != 25) {
      state.PauseTiming();
      StartFight(stage, hp);
      frame = 0;
      state.ResumeTiming();
    }
  }
  ShareOfFrame(state);
}

void BM_PettraFightFrame(benchmark::State& state) { FightFrames(state, kPettra, 1, 600); }
BENCHMARK(BM_PettraFightFrame)->Unit(benchmark::kMicrosecond);

void BM_MulloFightFrame(benchmark::State& state) { FightFrames(state, kMullo, 2, 390); }
BENCHMARK(BM_MulloFightFrame)->Unit(benchmark::kMicrosecond);

// The boss step alone at the busiest frame: the boss, its cycle and its groups (these bosses release at
// most a few bullets a group) are saved once and put back before each pass.
struct Snapshot {
  static constexpr int kBullets = 16;
  struct Group {
    double startX, startY;
    int state, kind, counter, bulletEnd;
    Bullet bullets[kBullets];
  };
  BossRecord boss;
  BossCycleRecord cycle;
  BossProp props[kBossProps];
  int groupsEnd = 0;
  Group groups[kBossShotGroups];

  void Take() {
    boss = Boss;
    cycle = BossCycle;
    for (int i = 0; i < kBossProps; ++i) props[i] = BossPropTable[i];
    groupsEnd = BossShotGroupsEnd;
    for (int g = 0; g < groupsEnd; ++g) {
      const BossShotGroup& from = BossShotGroupTable[g];
      Group& to = groups[g];
      to = Group{from.startX, from.startY,  from.state,
                 from.kind,   from.counter, from.bulletEnd < kBullets ? from.bulletEnd : kBullets,
                 {}};
      for (int i = 0; i < to.bulletEnd; ++i) to.bullets[i] = from.bullets[i];
    }
  }
  void Restore() const {
    Boss = boss;
    BossCycle = cycle;
    for (int i = 0; i < kBossProps; ++i) BossPropTable[i] = props[i];
    BossShotGroupsEnd = groupsEnd;
    for (int g = 0; g < groupsEnd; ++g) {
      BossShotGroup& to = BossShotGroupTable[g];
      const Group& from = groups[g];
      to.startX = from.startX;
      to.startY = from.startY;
      to.state = from.state;
      to.kind = from.kind;
      to.counter = from.counter;
      to.bulletEnd = from.bulletEnd;
      for (int i = 0; i < from.bulletEnd; ++i) to.bullets[i] = from.bullets[i];
    }
  }
};

void BusiestUpdate(benchmark::State& state, int stage, int hp, int frames) {
  Prepare();
  StartFight(stage, hp);
  RunTo(frames);
  static Snapshot s;
  s.Take();
  for (auto _ : state) {
    s.Restore();
    BossFrame();
  }
  ShareOfFrame(state);
}

void BusiestDraw(benchmark::State& state, int stage, int hp, int frames) {
  Prepare();
  StartFight(stage, hp);
  RunTo(frames);
  for (auto _ : state) {
    ClearScreen();
    DrawStageScene();
  }
  ShareOfFrame(state);
}

// pettra at 1 hit point, t 210: three lasers in flight, the big jump's landing, two walkers.
void BM_PettraBusiestUpdate(benchmark::State& state) { BusiestUpdate(state, kPettra, 1, 210); }
BENCHMARK(BM_PettraBusiestUpdate)->Unit(benchmark::kMicrosecond);
void BM_PettraBusiestDraw(benchmark::State& state) { BusiestDraw(state, kPettra, 1, 210); }
BENCHMARK(BM_PettraBusiestDraw)->Unit(benchmark::kMicrosecond);

// mullo at 2 hit points, second cycle at t 380: zones of two cycles and a fountain in the air.
void BM_MulloBusiestUpdate(benchmark::State& state) { BusiestUpdate(state, kMullo, 2, 390 + 380); }
BENCHMARK(BM_MulloBusiestUpdate)->Unit(benchmark::kMicrosecond);
void BM_MulloBusiestDraw(benchmark::State& state) { BusiestDraw(state, kMullo, 2, 390 + 380); }
BENCHMARK(BM_MulloBusiestDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
