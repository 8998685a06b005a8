// Test support for the bosses: the enemies' world in a boss area on a small arena written from text,
// moving small ice blocks and boss shots made by hand.
#pragma once
#include <string>

#include "bosses/boss.h"
#include "core/scene.h"
#include "enemies/enemy_world.h"

// A closed arena like stage 1's: walls at both ends, a floor whose surface lies at y 650.
inline const char kTestArena[] =
    "#.........#\n"
    "#.........#\n"
    "#.........#\n"
    "#.........#\n"
    "#.........#\n"
    "#.........#\n"
    "#.........#\n"
    "#.p.......#\n"
    "TTTTTTTTTTT\n"
    "***********";

// The enemies' world (headless media, clean tables, the heroine, hand-made beam particles) in a boss
// area, with the boss tables cleared.
class BossWorld : public EnemyWorld {
 public:
  void SetUp() override {
    EnemyWorld::SetUp();
    StageRun.AreaIndex = 1;
    GameState = 25;
    Player.maxHp = Player.hp = 294;
    ClearBossTables();
    PlaceHeroine(200, 610);
  }

  void LoadArena(const std::string& text = kTestArena, int stage = 0) {
    data.Write("blockmat/b-st" + std::to_string(stage) + "-1.map", text);
    StageRun.StageIndex = stage;
    StageRun.AreaIndex = 1;
    ASSERT_EQ(LoadBlockMap(), 0);
  }

  // The stage's boss placed by its setup, on the test arena.
  void StartBoss(int stage = 0) {
    LoadArena(kTestArena, stage);
    PlaceHeroine(200, 610);
    RunBossSetup(stage);
  }

  // The boss steps of n boss-fight frames.
  static void BossFrames(int n) {
    for (int i = 0; i < n; ++i) BossFrame();
  }

  // A small ice block centred on (x, y), moving at vx (a kicked block), linked to `enemySlot`.
  static Block& SmallIce(double x, double y, double vx, int enemySlot = kNoEnemySlot) {
    const int i = MakeSmallIce(enemySlot, x, y);
    EXPECT_GE(i, 0);
    Block& b = IceBlocks[i];
    b.vx = vx;
    b.speed = vx;
    return b;
  }

  // A shot of the given mode, size and damage, standing still at (x, y).
  static BossShot Shot(double x, double y, int mode, double size = 16, int damage = 20) {
    BossShot s{};
    s.x = x;
    s.y = y;
    s.width = size;
    s.height = size;
    s.lifetime = 300;
    s.mode = mode;
    s.damage = damage;
    return s;
  }
  // The first free group, started by the boss with an empty pattern slot, holding one shot.
  static BossShotGroup& GroupWith(const BossShot& shot, int kind = 9) {
    int i = 0;
    while (i < kBossShotGroups - 1 && BossShotGroupTable[i].state != kBossGroupFree) ++i;
    StartBossShotGroup(kind);
    BossShotGroup& g = BossShotGroupTable[i];
    ReleaseBossBullet(g, shot);
    return g;
  }

  static int SolidSmallIce() {
    int n = 0;
    for (const Block& b : IceBlocks) n += b.solid == 1 && b.iceKind == kIceKindSmall;
    return n;
  }
};
