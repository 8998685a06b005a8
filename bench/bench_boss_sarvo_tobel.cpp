// The boss fights of stages 4 and 5 at their busiest, as shares of the 16.67 ms frame:
//  - sarvo weakened, late in her drift: a row of rocks falling, five lasers with their trails, her two
//    fairies, the heroine beaming at her;
//  - tobel's landing quake with the whole ice-block list full of small blocks and every enemy slot taken
//    (every block shatters into effects and every enemy is killed in that one frame).
// Each reports the boss step alone, the drawing of the scene alone, and the whole boss-fight frame.
//
//   frame_share_percent  time of one frame's work / 16.67 ms, in percent
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_support.h"
#include "bosses/boss.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "draw/draw_stage.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "enemies/enemy.h"
#include "player/player.h"
#include "player/player_actions.h"
#include "scenes/stage_scene.h"
#include "shell/scene.h"
#include "stage/block.h"
#include "stage/ice_blocks.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

void ShareOfFrame(benchmark::State& state) {
  state.counters["frame_share_percent"] = benchmark::Counter(
      kFrameSeconds / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Everything a boss-fight frame changes, kept to put the same frame back before every run.
struct FightSnapshot {
  BossRecord boss;
  BossCycleRecord cycle;
  BossProp props[kBossProps];
  int groupsEnd;
  EffectObject effects[kEffectCapacity];
  Emitter emitters[kEmitterCapacity];
  DeathBurst bursts[kDeathBurstCapacity];
  ScreenShakeRecord shake;
  Enemy enemies[kEnemySlots];
  Block ice[kIceBlocks];
  PlayerRecord player;
  IceBeamRecord beam;
  StageRunRecord run;
  int gameState;
};
FightSnapshot Saved;
BossShotGroup SavedGroups[16];  // the busiest frames use fewer than 16 groups

void Save() {
  Saved.boss = Boss;
  Saved.cycle = BossCycle;
  std::memcpy(Saved.props, BossPropTable, sizeof Saved.props);
  Saved.groupsEnd = BossShotGroupsEnd < 16 ? BossShotGroupsEnd : 16;
  for (int g = 0; g < Saved.groupsEnd; ++g) SavedGroups[g] = BossShotGroupTable[g];
  std::memcpy(Saved.effects, Effects, sizeof Saved.effects);
  std::memcpy(Saved.emitters, Emitters, sizeof Saved.emitters);
  std::memcpy(Saved.bursts, DeathBursts, sizeof Saved.bursts);
  Saved.shake = ScreenShake;
  std::memcpy(Saved.enemies, EnemyTable, sizeof Saved.enemies);
  std::memcpy(Saved.ice, IceBlocks, sizeof Saved.ice);
  Saved.player = Player;
  Saved.beam = IceBeam;
  Saved.run = StageRun;
  Saved.gameState = GameState;
}

void Restore() {
  Boss = Saved.boss;
  BossCycle = Saved.cycle;
  std::memcpy(BossPropTable, Saved.props, sizeof Saved.props);
  for (int g = 0; g < Saved.groupsEnd; ++g) {
    BossShotGroup& dst = BossShotGroupTable[g];
    const BossShotGroup& src = SavedGroups[g];
    dst.startX = src.startX;
    dst.startY = src.startY;
    dst.state = src.state;
    dst.kind = src.kind;
    dst.counter = src.counter;
    dst.bulletEnd = src.bulletEnd;
    std::memcpy(dst.bullets, src.bullets, sizeof(Bullet) * static_cast<size_t>(src.bulletEnd));
  }
  BossShotGroupsEnd = Saved.groupsEnd;
  std::memcpy(Effects, Saved.effects, sizeof Saved.effects);
  std::memcpy(Emitters, Saved.emitters, sizeof Saved.emitters);
  std::memcpy(DeathBursts, Saved.bursts, sizeof Saved.bursts);
  ScreenShake = Saved.shake;
  std::memcpy(EnemyTable, Saved.enemies, sizeof Saved.enemies);
  std::memcpy(IceBlocks, Saved.ice, sizeof Saved.ice);
  Player = Saved.player;
  IceBeam = Saved.beam;
  StageRun = Saved.run;
  GameState = Saved.gameState;
}

void StartMediaOnce() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  StartHeadless(POLARIM_BINARY_DIR "/dat");
  LoadBootAssets();
}

// The boss area of `stage` (0-based) set up as the game does it, past any entrance.
void EnterBossArea(int stage) {
  StartMediaOnce();
  StageRun.StageIndex = stage;
  GameState = 25;
  StartBossArea();
  Player.state = kPlayerNormal;
  StageRun.FrameCount = 300;
}

// Sarvo at 3 hit points, at cycle time 700: rocks, lasers and trails in the air, the heroine beaming.
void PrepareSarvo() {
  EnterBossArea(3);
  Boss.hp = 3;
  Player.x = 300;
  Player.y = 360;
  Player.maxHp = Player.hp = 100000;  // she stands in the fire
  for (int f = 0; f < 700; ++f) {
    if (f >= 640) SpawnBeamParticle();
    UpdateBossFight();
    Player.hp = 100000;
  }
  Save();
}

// Tobel landing from her leap at 660, every small ice block taken and every enemy slot full.
void PrepareTobel() {
  EnterBossArea(4);
  Player.x = 160;
  Player.y = 360;
  Player.maxHp = Player.hp = 100000;
  for (int f = 0; f < 660; ++f) {
    UpdateBossFight();
    Player.hp = 100000;
  }
  for (int i = 0; i < kIceBlocks; ++i) {
    const int made = MakeSmallIce(kNoEnemySlot, 100 + (i % 32) * 24.0, -200 + (i / 32) * 12.0);
    if (made >= 0) IceBlocks[made].scale = 1;
  }
  for (int slot = 0; slot < kEnemySlots; ++slot) {
    if (EnemyTable[slot].state != kEnemyFree) continue;
    ReleaseBossWalker(100 + (slot % 16) * 50.0);
  }
  Save();
}

template <void (*Step)()>
void RunFrames(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Restore();
    state.ResumeTiming();
    Step();
  }
  ShareOfFrame(state);
}

void BM_SarvoBusiestBossStep(benchmark::State& state) {
  PrepareSarvo();
  RunFrames<BossFrame>(state);
}
void BM_SarvoBusiestDraw(benchmark::State& state) {
  PrepareSarvo();
  RunFrames<DrawStageScene>(state);
}
void BM_SarvoBusiestWholeFrame(benchmark::State& state) {
  PrepareSarvo();
  RunFrames<UpdateBossFight>(state);
}
void BM_TobelQuakeBossStep(benchmark::State& state) {
  PrepareTobel();
  RunFrames<BossFrame>(state);
}
void BM_TobelQuakeDraw(benchmark::State& state) {
  PrepareTobel();
  RunFrames<DrawStageScene>(state);
}
void BM_TobelQuakeWholeFrame(benchmark::State& state) {
  PrepareTobel();
  RunFrames<UpdateBossFight>(state);
}

BENCHMARK(BM_SarvoBusiestBossStep);
BENCHMARK(BM_SarvoBusiestDraw);
BENCHMARK(BM_SarvoBusiestWholeFrame);
BENCHMARK(BM_TobelQuakeBossStep);
BENCHMARK(BM_TobelQuakeDraw);
BENCHMARK(BM_TobelQuakeWholeFrame);

}  // namespace
