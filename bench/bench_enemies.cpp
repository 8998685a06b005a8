// Enemies, their bullets and the ice blocks with every pool busy, as shares of the 16.67 ms frame, and
// the clearing done at every stage start.
//
//   frame_share_percent  time of one frame's work / 16.67 ms, in percent
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_support.h"
#include "core/stage_run.h"
#include "effects/effects.h"
#include "enemies/enemy.h"
#include "media/media.h"
#include "player/player.h"
#include "stage/block.h"
#include "stage/ice_blocks.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kBusyGroups = 40;
constexpr int kBulletsPerBusyGroup = 8;  // 320 bullets on screen
constexpr int kBeamParticles = 60;       // about one beam's worth

void ShareOfFrame(benchmark::State& state) {
  state.counters["frame_share_percent"] = benchmark::Counter(
      kFrameSeconds / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A floor of ground cells (top segment 10 px below the cell top) along row `row`.
void LayFloor(int row, int columns) {
  for (int c = 0; c < columns; ++c) {
    Block& b = BlockGrid[row][c];
    const double x = c * 80.0, y = row * 80.0;
    b = Block{};
    b.x = x;
    b.y = y;
    b.left = x;
    b.top = y;
    b.right = x + 80;
    b.bottom = y + 80;
    b.width = b.height = 80;
    b.segments[0] = Segment{x, y + 10, x + 80, y + 10, 0};
    b.segments[1] = Segment{x, y + 80, x + 80, y + 80, 0};
    b.segments[2] = Segment{x, y + 10, x, y + 80, 1.5707963267948966};
    b.segments[3] = Segment{x + 80, y + 10, x + 80, y + 80, 1.5707963267948966};
    b.solid = 1;
    b.solidSegments = 1;
    b.kind = kKindGround;
    b.column = c;
    b.row = row;
  }
}

Enemy EnemySnapshot[kEnemySlots];
Block IceSnapshot[kIceBlocks];
EffectObject EffectSnapshot[kEffectCapacity];
struct GroupSnapshot {
  int state, kind, counter, owner, bulletEnd;
  Bullet bullets[kBulletsPerBusyGroup * 2];
};
GroupSnapshot GroupSnapshots[kEnemyShotGroups];
int GroupsEndSnapshot = 0;

void TakeSnapshot() {
  std::memcpy(EnemySnapshot, EnemyTable, sizeof EnemySnapshot);
  std::memcpy(IceSnapshot, IceBlocks, sizeof IceSnapshot);
  std::memcpy(EffectSnapshot, Effects, sizeof EffectSnapshot);
  GroupsEndSnapshot = EnemyShotGroupsEnd;
  for (int g = 0; g < EnemyShotGroupsEnd; ++g) {
    const EnemyShotGroup& src = EnemyShotGroupTable[g];
    GroupSnapshot& s = GroupSnapshots[g];
    s = GroupSnapshot{src.state, src.kind, src.counter, src.owner, src.bulletEnd, {}};
    std::memcpy(s.bullets, src.bullets, sizeof(Bullet) * src.bulletEnd);
  }
}

// Puts every table back as the snapshot left it (only the parts in use).
void Restore() {
  std::memcpy(EnemyTable, EnemySnapshot, sizeof EnemySnapshot);
  std::memcpy(IceBlocks, IceSnapshot, sizeof IceSnapshot);
  std::memcpy(Effects, EffectSnapshot, sizeof EffectSnapshot);
  for (int g = 0; g < EnemyShotGroupsEnd; ++g) {
    EnemyShotGroup& dst = EnemyShotGroupTable[g];
    const GroupSnapshot& s = GroupSnapshots[g];
    std::memset(dst.bullets, 0, sizeof(Bullet) * dst.bulletEnd);
    dst.state = s.state;
    dst.kind = s.kind;
    dst.counter = s.counter;
    dst.owner = s.owner;
    dst.bulletEnd = s.bulletEnd;
    std::memcpy(dst.bullets, s.bullets, sizeof(Bullet) * s.bulletEnd);
  }
  EnemyShotGroupsEnd = GroupsEndSnapshot;
}

void StartMedia() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  StartHeadless();
  const int fairy = MakeScreenImage(64, 64, 1);
  for (auto& set : EnemyImages) {
    for (int& h : set) h = fairy;
  }
  EnemyBulletImage = MakeScreenImage(16, 16, 1);
  IceBlockImages[0] = MakeScreenImage(80, 80, 1);
  IceBlockImages[1] = MakeScreenImage(40, 40, 1);
}

// A busy screen: 128 enemies of every motion kind, 1024 ice blocks, a few hundred bullets, a beam.
// With `mixed`, enemies and bullets share the ice blocks' part of the screen, so that every block meets
// them (encasing what it touches); otherwise each keeps to its own part.
void PrepareBusyScreen(int groups, int bulletsPerGroup, bool mixed = false) {
  StartMedia();
  std::memset(&StageRun, 0, sizeof StageRun);
  StageRun.MapColumns = 80;
  StageRun.MapRows = 10;
  ClearBlockGrid();
  LayFloor(8, 80);
  std::memset(&Player, 0, sizeof Player);
  Player.state = kPlayerNormal;
  Player.x = 400;
  Player.y = 610;
  RefreshHitShapes();
  ClearEnemyTable();
  ClearIceBlocks();
  ClearEnemyShotGroups();
  std::memset(Effects, 0, sizeof Effects);

  // Enemies spread over the screen, clear of the ice so that they stay active.
  for (int i = 0; i < kEnemySlots; ++i) {
    Enemy& e = EnemyTable[i];
    e.state = kEnemyActive;
    e.slot = i;
    e.motionKind = i % 11;
    e.imageSet = i % kEnemyImageSets;
    e.iceResponse = i % 3;
    e.hp = 1000;
    e.width = e.height = 40;
    e.x = 30 + (i % 16) * 48;
    e.y = (mixed ? 330 : 40) + (i / 16) * 30;
    e.motionTimer = i * 7;
    PlaceEnemyShapes(e);
  }
  // Ice blocks over the lower part of the screen, half of them big, half small, none touching an enemy.
  for (int i = 0; i < kIceBlocks; ++i) {
    const double x = 40 + (i % 32) * 23;
    const double y = 330 + (i / 32) * 8;
    const int index = i % 2 ? MakeSmallIce(kNoEnemySlot, x, y) : MakeBigIce(x, y);
    IceBlocks[index].counter = 10 + i % 200;
    IceBlocks[index].scale = 1.0;
  }
  // Bullets crossing the upper screen.
  for (int g = 0; g < groups; ++g) {
    StartEnemyShotGroup(g % kEnemySlots, 3);
    EnemyShotGroup& group = EnemyShotGroupTable[g];
    group.counter = 1;  // between releases
    for (int b = 0; b < bulletsPerGroup; ++b) {
      Bullet& bullet = group.bullets[b];
      bullet = Bullet{};
      bullet.active = 1;
      bullet.lifetime = 100000;
      bullet.speed = 0.01;
      bullet.angle = b * 0.7;
      bullet.x = 20 + (g * 13 + b * 97) % 760;
      bullet.y = (mixed ? 330 : 20) + (g * 7 + b * 31) % 280;
      bullet.width = bullet.height = 16;
      bullet.left = bullet.x - 8;
      bullet.right = bullet.x + 8;
      bullet.top = bullet.y - 8;
      bullet.bottom = bullet.y + 8;
      bullet.scale = 1;
      bullet.alpha = 255;
    }
    group.bulletEnd = bulletsPerGroup;
  }
  // A beam's particles in front of the heroine, low on the screen where nothing is.
  for (int i = 0; i < kBeamParticles; ++i) {
    EffectObject& p = Effects[i];
    p.active = 1;
    p.kind = kEffectBeamParticle;
    p.x = 430 + i * 3;
    p.y = 590;
    p.width = p.height = 10;
    p.left = p.x - 5;
    p.right = p.x + 5;
    p.top = p.y - 5;
    p.bottom = p.y + 5;
  }
  TakeSnapshot();
}

void EnemyAndIceUpdate() {
  UpdateIceBlocks();
  IceBlockContactsPass();
  ActivateEnemies();
  HitEnemies();
  UpdateEnemies();
  RefreshEnemyBoxes();
  CheckEnemyDeaths();
  UpdateEnemyShotGroups();
}

void EnemyAndIceDraw() {
  DrawEnemies();
  DrawEnemyBullets();
  DrawIceBlocks();
}

// One frame's update of 1024 ice blocks, 128 enemies and 320 bullets (argument 1: all in one crowd).
void BM_BusyUpdate(benchmark::State& state) {
  PrepareBusyScreen(kBusyGroups, kBulletsPerBusyGroup, state.range(0) == 1);
  for (auto _ : state) {
    state.PauseTiming();
    Restore();
    state.ResumeTiming();
    EnemyAndIceUpdate();
    benchmark::ClobberMemory();
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_BusyUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same frame with its drawing (enemies, bullets, ice blocks).
void BM_BusyUpdateAndDraw(benchmark::State& state) {
  PrepareBusyScreen(kBusyGroups, kBulletsPerBusyGroup);
  for (auto _ : state) {
    state.PauseTiming();
    Restore();
    state.ResumeTiming();
    EnemyAndIceUpdate();
    ClearScreen();
    EnemyAndIceDraw();
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_BusyUpdateAndDraw)->Unit(benchmark::kMillisecond);

// The drawing alone.
void BM_BusyDraw(benchmark::State& state) {
  PrepareBusyScreen(kBusyGroups, kBulletsPerBusyGroup);
  for (auto _ : state) {
    ClearScreen();
    EnemyAndIceDraw();
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_BusyDraw)->Unit(benchmark::kMillisecond);

// The shot-group update alone with all 512 groups taken and holding bullets (16 each: 8,192 bullets),
// and a beam to test them against.
void BM_AllShotGroupsUpdate(benchmark::State& state) {
  PrepareBusyScreen(kEnemyShotGroups, kBulletsPerBusyGroup * 2);
  for (auto _ : state) {
    state.PauseTiming();
    Restore();
    state.ResumeTiming();
    UpdateEnemyShotGroups();
    benchmark::ClobberMemory();
  }
  ShareOfFrame(state);
}
BENCHMARK(BM_AllShotGroupsUpdate)->Unit(benchmark::kMillisecond);

// Stage start after a stage that used `groups` shot groups of up to 100 bullets: the enemy, placement,
// shot-group and ice tables cleared, touching only what was used. (Clearing all of the ~70 MB shot-group
// table instead costs the next benchmark's time, plus about 0.3 s of page faults on a fresh process.)
void BM_StageStartClear(benchmark::State& state) {
  StartMedia();
  const int groups = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    for (int g = 0; g < groups; ++g) StartEnemyShotGroup(0, 0);
    for (int g = 0; g < groups; ++g) {
      EnemyShotGroup& group = EnemyShotGroupTable[g];
      for (int b = 0; b < 100; ++b) group.bullets[b].active = 1;
      group.bulletEnd = 100;
    }
    for (int i = 0; i < kIceBlocks; ++i) MakeBigIce(i, 0);
    state.ResumeTiming();
    ResetEnemyPlacements();
    ClearEnemyTable();
    ClearEnemyShotGroups();
    ClearIceBlocks();
    benchmark::ClobberMemory();
  }
  // Every table reads zero afterwards.
  const auto* bytes = reinterpret_cast<const unsigned char*>(EnemyShotGroupTable);
  for (size_t i = 0; i < sizeof EnemyShotGroupTable; i += 64) {
    if (bytes[i] != 0) {
      state.SkipWithError("a shot group was left uncleared");
      break;
    }
  }
  state.counters["frame_share_percent"] = benchmark::Counter(
      kFrameSeconds / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StageStartClear)->Arg(16)->Arg(512)->Unit(benchmark::kMillisecond);

void BM_ClearWholeShotGroupTable(benchmark::State& state) {
  for (auto _ : state) {
    std::memset(EnemyShotGroupTable, 0, sizeof EnemyShotGroupTable);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClearWholeShotGroupTable)->Unit(benchmark::kMillisecond);

}  // namespace
