// Ice blocks: making them, growth and melting, pushing, kicking, carrying and dropping, the map's stop,
// leaving the screen, and their contacts with cells, enemies and enemy bullets.
#include "enemies/enemy_world.h"

namespace {

// Fixture for ice-block tests; each helper writes straight into the shared world state (map,
// heroine, block list), so tests set the map first, then the heroine, then the blocks.
class IceBlocksTest : public EnemyWorld {
 protected:
  // Ground ('T') on row 3, surface y = 250; `row2` fills the row above it.
  void LoadGround(const std::string& row2 = std::string(40, '.')) {
    // Four 40-column rows: rows 0 and 1 empty, row 2 is the caller's, row 3 all ground.
    const std::string empty(40, '.');
    LoadMap(empty + "\n" + empty + "\n" + row2 + "\n" + std::string(40, 'T'));
  }
  static Block& B(int i) { return IceBlocks[i]; }
  // Puts the heroine so that her right (or left) side box overlaps the block, her feet level with its bottom.
  static void StandLeftOf(const Block& b, double gap = 45) {
    // Example: a small block at (400, 230) of height 40 with the default gap puts her centre at
    // (355, 210).
    PlaceHeroine(b.x - gap, b.y + b.height / 2 - 40);
  }
  static void StandRightOf(const Block& b, double gap = 45) {
    PlaceHeroine(b.x + gap, b.y + b.height / 2 - 40);
  }
};

TEST_F(IceBlocksTest, BigBlockIsAnEightyPixelSquareWithFourSides) {
  // Returns the list index used, 0 in an empty list; the block spans 360..440 by 260..340 around
  // the given centre.
  ASSERT_EQ(MakeBigIce(400, 300), 0);
  const Block& b = B(0);
  EXPECT_EQ(b.solid, 1);
  EXPECT_EQ(b.left, 360);
  EXPECT_EQ(b.bottom, 340);
  EXPECT_EQ(b.width, 80);
  EXPECT_EQ(b.segments[0].y0, 260);  // top
  EXPECT_EQ(b.segments[0].angle, 0);
  EXPECT_EQ(b.segments[2].x0, 440);  // right
  EXPECT_NEAR(b.segments[3].angle, 1.5707963267948966, 1e-12);
  EXPECT_EQ(b.kind, kKindBreakable);
  EXPECT_EQ(b.behaviour, kBehaviourBigIce);
  EXPECT_EQ(b.image, 0);
  EXPECT_EQ(b.blendParam, 200);
  // Starts at 0.3 scale; the next test shows it reaching 1 after five updates.
  EXPECT_EQ(b.scale, 0.3);
  EXPECT_EQ(b.iceKind, kIceKindBig);
  EXPECT_EQ(SeRequest[kSeBigIce].requested, 1);
}

TEST_F(IceBlocksTest, SmallBlockLinksItsEnemy) {
  MakeBigIce(100, 100);
  B(0).solid = 0;
  // Stale data left in the freed entry, to show that making a block resets its segments.
  B(0).segments[1].x1 = 77;
  ASSERT_EQ(MakeSmallIce(12, 400, 300), 0);  // the freed entry is reused
  const Block& b = B(0);
  EXPECT_EQ(b.left, 380);
  EXPECT_EQ(b.height, 40);
  EXPECT_EQ(b.segments[1].x1, 0);
  EXPECT_EQ(b.behaviour, kBehaviourSmallIce);
  EXPECT_EQ(b.image, 1);
  EXPECT_EQ(b.iceKind, kIceKindSmall);
  EXPECT_EQ(b.enemySlot, 12);
  EXPECT_EQ(b.speed, 0);
}

TEST_F(IceBlocksTest, FullListMakesNothing) {
  // Every free entry is filled in index order; once all kIceBlocks are taken, both makers return
  // -1.
  for (int i = 0; i < kIceBlocks; ++i) ASSERT_EQ(MakeSmallIce(kNoEnemySlot, 400, 300), i);
  EXPECT_EQ(MakeBigIce(400, 300), -1);
  EXPECT_EQ(MakeSmallIce(0, 400, 300), -1);
}

TEST_F(IceBlocksTest, GrowsInFiveFramesAndMeltsInItsFourHundredAndSecond) {
  LoadEmptyMap();
  PlaceHeroine(2000, 2000);
  MakeBigIce(400, 300);
  // Heroine is far off, so neither push nor kick touches the block while it grows and melts.
  for (int i = 0; i < 5; ++i) UpdateIceBlocks();
  EXPECT_NEAR(B(0).scale, 1.0, 1e-12);
  UpdateIceBlocks();
  EXPECT_NEAR(B(0).scale, 1.0, 1e-12);
  int updates = 6;
  while (B(0).solid && updates < 1000) {
    // During counter 300..398 the block shivers: for example next 301 gives vx 2 (301 % 4 = 1) and
    // next 302 gives -2.
    if (B(0).counter >= 300 && B(0).counter < 399) {
      const int next = B(0).counter + 1;
      UpdateIceBlocks();
      EXPECT_EQ(B(0).vx, next % 4 < 2 ? 2 : -2) << next;  // the shiver
    } else {
      UpdateIceBlocks();
    }
    ++updates;
  }
  // Five growth updates, one more at full size, then the loop until it melts: 402 updates in all.
  EXPECT_EQ(updates, 402);
  EXPECT_EQ(B(0).counter, 402);
  EXPECT_EQ(LiveEffects(2), 6);  // shards
}

TEST_F(IceBlocksTest, PushedBigBlockSpeedsUpToThreeAndBrakesWhenReleased) {
  LoadEmptyMap();
  MakeBigIce(400, 300);
  B(0).counter = 10;  // past its first frame
  for (int i = 0; i < 30; ++i) {
    // Re-placed each frame because the block moves away from her.
    StandLeftOf(B(0), 70);
    Input({kRight});
    UpdateIceBlocks();
  }
  // Each frame the push adds 0.1 and the block's own brake takes 0.05 back.
  EXPECT_NEAR(B(0).vx, 1.5, 1e-9);
  // Before frame 30 vx is 1.45; the push makes it 1.55, she gets that, then the brake leaves 1.5.
  EXPECT_NEAR(Player.vx, 1.55, 1e-9);  // given the pushed speed before the brake
  for (int i = 0; i < 60; ++i) {
    StandLeftOf(B(0), 70);
    Input({kRight});
    UpdateIceBlocks();
  }
  EXPECT_NEAR(B(0).vx, 2.95, 1e-9);  // held at 3 by the push, less the brake
  const double x = B(0).x;
  Input({});
  // Moved out of reach so this frame has only the brake.
  PlaceHeroine(0, 300);
  UpdateIceBlocks();
  EXPECT_NEAR(B(0).vx, 2.90, 1e-9);
  // The move uses the braked speed, so the brake acts before the position changes.
  EXPECT_NEAR(B(0).x, x + 2.90, 1e-9);
}

TEST_F(IceBlocksTest, PushingLeftAndTheSoundEveryThirtyFrames) {
  LoadEmptyMap();
  MakeBigIce(400, 300);
  B(0).counter = 10;
  StandRightOf(B(0), 70);
  Input({kLeft});
  StageRun.FrameCount = 60;
  UpdateIceBlocks();
  // Push -0.1 plus brake 0.05 gives -0.05.
  EXPECT_NEAR(B(0).vx, -0.05, 1e-12);
  // Frame 60 is a multiple of 30, so the push sound is requested; frame 61 below is not.
  EXPECT_EQ(SeRequest[kSePush].requested, 1);
  SeRequest[kSePush].requested = 0;
  StageRun.FrameCount = 61;
  StandRightOf(B(0), 70);
  Input({kLeft});
  UpdateIceBlocks();
  EXPECT_EQ(SeRequest[kSePush].requested, 0);
}

TEST_F(IceBlocksTest, BigBlockTouchingTheMapStopsDeadButASmallOneDoesNot) {
  LoadGround();
  MakeBigIce(410, 211);  // its radius-40 probe reaches 1 px into the ground surface at 250
  B(0).counter = 10;
  B(0).vx = 2;
  UpdateIceBlocks();
  EXPECT_EQ(B(0).vx, 0);
  // Zeroed speed and unmoved x: the contact cancels this frame's move.
  EXPECT_EQ(B(0).x, 410);
  // Bottom at 250.5, half a pixel into the ground, yet it still slides by its speed.
  MakeSmallIce(kNoEnemySlot, 410, 230.5);
  B(1).speed = 2;
  UpdateIceBlocks();
  EXPECT_EQ(B(1).x, 412);  // moved along the ground it rests on
}

TEST_F(IceBlocksTest, KickSendsASmallBlockAlongTheGround) {
  LoadGround();
  MakeSmallIce(kNoEnemySlot, 400, 230);
  // Touching a resting small block from the left without attack kicks it rightward.
  StandLeftOf(B(0));
  UpdateIceBlocks();
  EXPECT_EQ(B(0).speed, 10);
  EXPECT_EQ(B(0).vx, 10);
  EXPECT_EQ(SeRequest[kSeKick].requested, 1);
  for (int i = 0; i < 10; ++i) UpdateIceBlocks();
  // Ten updates at 10 px each from 400.
  EXPECT_NEAR(B(0).x, 510, 1e-9);
  EXPECT_NEAR(B(0).y, 230, 0.5);
  EXPECT_EQ(B(0).speed, 10);  // a kicked block keeps its speed and is not kicked again
}

TEST_F(IceBlocksTest, KickToTheLeft) {
  LoadGround();
  MakeSmallIce(kNoEnemySlot, 400, 230);
  StandRightOf(B(0));
  UpdateIceBlocks();
  EXPECT_EQ(B(0).speed, -10);
  EXPECT_EQ(B(0).vx, -10);
}

TEST_F(IceBlocksTest, CarriedBlockFollowsThirtyPixelsAheadAndDropsOnRelease) {
  LoadGround();
  MakeSmallIce(kNoEnemySlot, 400, 230);
  StandLeftOf(B(0));
  Input({kAttack});
  UpdateIceBlocks();
  EXPECT_EQ(Player.carryingIce, 1);
  EXPECT_EQ(B(0).iceKind, kIceKindCarried);
  EXPECT_EQ(B(0).speed, 0);

  // Carried block is placed relative to her each update.
  PlaceHeroine(600, 150);
  Input({kAttack, kRight});
  UpdateIceBlocks();
  EXPECT_EQ(B(0).x, 630);
  // Held right puts it 30 px ahead of her centre; gravity then adds 0.5.
  EXPECT_EQ(B(0).y, 150.5);  // its own gravity acts once after it is put in place
  Input({kAttack, kLeft});
  UpdateIceBlocks();
  EXPECT_EQ(B(0).x, 570);
  Input({kAttack});
  PlaceHeroine(700, 150);
  UpdateIceBlocks();
  // Her move to x 700 is ignored and the block neither moves nor falls.
  EXPECT_EQ(B(0).x, 570);  // neither way held: it stays where it was put
  EXPECT_EQ(B(0).y, 150.5);

  Input({});
  // Releasing attack drops the block and makes it a small block again.
  UpdateIceBlocks();
  EXPECT_EQ(Player.carryingIce, 0);
  EXPECT_EQ(B(0).iceKind, kIceKindSmall);
  for (int i = 0; i < 30; ++i) UpdateIceBlocks();
  EXPECT_NEAR(B(0).y, 230, 0.5);  // fell to the ground
}

TEST_F(IceBlocksTest, HoldingAttackPicksUpOnlyOneBlock) {
  LoadGround();
  MakeSmallIce(kNoEnemySlot, 400, 230);
  MakeSmallIce(kNoEnemySlot, 405, 230);
  StandLeftOf(B(0));
  Input({kAttack});
  // Both blocks overlap her side box; only the first in list order is taken.
  UpdateIceBlocks();
  EXPECT_EQ(B(0).iceKind, kIceKindCarried);
  EXPECT_EQ(B(1).iceKind, kIceKindSmall);
}

TEST_F(IceBlocksTest, MovingSmallBlockBreaksABreakableCellAndAStillOneDoesNot) {
  LoadGround("....+" + std::string(35, '.'));  // breakable cell 320..400 x 160..240
  // Heroine far off so no kick changes vx.
  PlaceHeroine(2000, 100);
  MakeSmallIce(kNoEnemySlot, 310, 230);
  // A resting block (vx 0) leaves the breakable cell standing.
  IceBlockContactsPass();
  EXPECT_EQ(BlockGrid[2][4].solid, 1);
  B(0).vx = 10;
  IceBlockContactsPass();
  EXPECT_EQ(BlockGrid[2][4].solid, 0);
  EXPECT_EQ(LiveEffects(2), 6);
  EXPECT_EQ(B(0).solid, 1);  // the block goes on
}

TEST_F(IceBlocksTest, SmallBlockShattersOnHardGroundUnlessTheHeroineTouchesIt) {
  LoadGround("....#" + std::string(35, '.'));  // hard cell 320..400 x 160..240
  Spawn(5, 1000, 100, 1, -1, 10).state = kEnemyHeld;
  MakeSmallIce(5, 310, 220);
  StandLeftOf(B(0));
  // Her touch keeps the block from shattering on the hard cell.
  IceBlockContactsPass();
  EXPECT_EQ(B(0).solid, 1);
  PlaceHeroine(2000, 100);
  IceBlockContactsPass();
  EXPECT_EQ(B(0).solid, 0);
  // Shattering kills the enemy the block holds, slot 5.
  EXPECT_EQ(EnemyTable[5].hp, -1);
}

TEST_F(IceBlocksTest, LeavingTheScreenAreaRemovesTheBlock) {
  LoadEmptyMap();
  PlaceHeroine(5000, 5000);
  const struct {
    double x, y;
    bool stays;
  } cases[] = {{-100, 300, true}, {-100.5, 300, false}, {1099.5, 300, true}, {1100, 300, false},
               {400, -100, true}, {400, -100.5, false}, {400, 849.5, true},  {400, 850, false}};
  for (const auto& c : cases) {
    // Each case starts from an empty list so the block is always entry 0.
    ClearIceBlocks();
    MakeBigIce(c.x + 1000, c.y + 500);
    StageRun.CameraX = 1000;
    StageRun.CameraY = 500;
    UpdateIceBlocks();
    EXPECT_EQ(B(0).solid == 1, c.stays) << c.x << " " << c.y;
  }
}

TEST_F(IceBlocksTest, SmallBlockIcesEnemiesByTheirResponse) {
  LoadEmptyMap();
  PlaceHeroine(3000, 3000);
  Spawn(0, 400, 300, 1, kIceBig);
  Spawn(1, 600, 300, 1, kIceSmall);
  // Deflecting enemy with 30 hp; the block that meets it is linked to slot 9.
  Spawn(2, 800, 300, 1, kIceDeflect, 30);
  Spawn(3, 1000, 300, 1, -1);
  Spawn(9, 1200, 300, 1, -1).state = kEnemyHeld;  // linked to the block that meets the deflector
  MakeSmallIce(kNoEnemySlot, 400, 300);
  MakeSmallIce(kNoEnemySlot, 600, 300);
  MakeSmallIce(9, 800, 300);
  MakeSmallIce(kNoEnemySlot, 1000, 300);
  IceBlockContactsPass();
  EXPECT_EQ(EnemyTable[0].state, kEnemyHeld);
  EXPECT_EQ(IceBlocks[EnemyTable[0].iceBlock].iceKind, kIceKindBig);
  EXPECT_EQ(EnemyTable[1].state, kEnemyHeld);
  EXPECT_EQ(IceBlocks[EnemyTable[1].iceBlock].enemySlot, 1);
  // Each small block that ices an enemy adds to the chain: two here.
  EXPECT_EQ(Player.iceChain, 2);
  EXPECT_EQ(EnemyTable[2].state, kEnemyHeld);
  EXPECT_EQ(EnemyTable[2].holdKind, kHoldStunned);
  // Deflection stuns it, hp dropping from 30 to 10, and destroys the block.
  EXPECT_EQ(EnemyTable[2].hp, 10);
  EXPECT_EQ(B(2).solid, 0);
  // Enemy held in the destroyed block gets hp -1.
  EXPECT_EQ(EnemyTable[9].hp, -1);
  EXPECT_EQ(EnemyTable[3].state, kEnemyActive);  // no ice response: untouched
}

TEST_F(IceBlocksTest, BigBlockIcesWithoutTheChainAndStopsBullets) {
  LoadEmptyMap();
  PlaceHeroine(3000, 300);
  Spawn(0, 400, 300, 1, kIceBig);
  // 55 px right of the block's centre, so it overlaps the 80-px block, and the enemy is held in a
  // small block.
  Spawn(1, 455, 300, 1, kIceSmall);
  // Deflector overlapping the big block stays active; only small blocks stun it.
  Spawn(2, 330, 300, 1, kIceDeflect);
  Spawn(3, 2000, 300, 1, kIceBig);
  MakeBigIce(400, 300);
  // Shot group started for slot 3, placed far from the block; its one bullet is set inside the
  // block below.
  StartEnemyShotGroup(3, 0);
  EnemyShotGroupTable[0].bullets[0] = Bullet{};
  EnemyShotGroupTable[0].bullets[0].active = 1;
  EnemyShotGroupTable[0].bullets[0].x = 420;
  EnemyShotGroupTable[0].bullets[0].y = 300;
  EnemyShotGroupTable[0].bullets[0].left = 412;
  EnemyShotGroupTable[0].bullets[0].right = 428;
  EnemyShotGroupTable[0].bullets[0].top = 292;
  EnemyShotGroupTable[0].bullets[0].bottom = 308;
  // One live bullet in the group.
  EnemyShotGroupTable[0].bulletEnd = 1;
  IceBlockContactsPass();
  EXPECT_EQ(EnemyTable[0].state, kEnemyHeld);
  EXPECT_EQ(EnemyTable[1].state, kEnemyHeld);
  EXPECT_EQ(IceBlocks[EnemyTable[1].iceBlock].iceKind, kIceKindSmall);
  EXPECT_EQ(EnemyTable[2].state, kEnemyActive);
  // Big block icing does not add to the chain.
  EXPECT_EQ(Player.iceChain, 0);
  // The bullet inside the block is removed, leaving six effects of kind 2.
  EXPECT_EQ(EnemyShotGroupTable[0].bullets[0].active, 0);
  EXPECT_EQ(LiveEffects(2), 6);
}

TEST_F(IceBlocksTest, CarriedBlockTouchesNothing) {
  LoadEmptyMap();
  PlaceHeroine(3000, 300);
  Spawn(0, 400, 300, 1, kIceBig);
  MakeSmallIce(kNoEnemySlot, 400, 300);
  // Marked carried by hand, without a pickup.
  B(0).iceKind = kIceKindCarried;
  IceBlockContactsPass();
  EXPECT_EQ(EnemyTable[0].state, kEnemyActive);
}

}  // namespace
