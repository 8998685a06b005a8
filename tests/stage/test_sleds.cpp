// Sleds and drifting platforms on small fixture maps.
#include <algorithm>
#include <cmath>
#include <string>

#include "audio/sound.h"
#include "stage/sleds.h"
#include "stage_fixture.h"

namespace {

class Rides : public StageWorld {
 protected:
  // Stands the heroine on a block's top edge (her feet box overlapping its rectangle), at x.
  static void StandOn(const Block& b, double x) {
    PlaceHeroine(x, b.top - 45);
    Player.airborne = 0;
  }
  static void ClearRequests() {
    for (SoundRequest& r : SeRequest) r = SoundRequest{};
  }
};

// A 45-degree slope descending from below the sled down to the right, ending in a wall.
std::string SlopeMap(int length) {
  std::string map = "._" + std::string(length + 2, '.') + "\n";
  for (int k = 1; k <= length; ++k)
    map += std::string(k, '.') + "W" + std::string(length + 2 - k, '.') + "\n";
  // The last row: ground with a wall block where the slope ends.
  map += std::string(length + 1, '.') + "##" + "\n" + std::string(length + 3, '.');
  return map;
}

TEST_F(Rides, ASledSpeedsUpFromTwoToTwelveDownASlope) {
  ASSERT_EQ(LoadMap(SlopeMap(14)), 0);
  Block& sled = Sleds[0];
  ASSERT_EQ(sled.solid, 1);
  // Unridden, it drops onto the slope and rests there.
  for (int f = 0; f < 20; ++f) UpdateSleds();
  const double restX = sled.x;
  const double restY = sled.y;
  EXPECT_EQ(restX, 120);
  EXPECT_GT(restY, 40);
  UpdateSleds();
  EXPECT_EQ(sled.y, restY);
  EXPECT_EQ(sled.counter, 0);

  double lastX = sled.x;
  for (int f = 1; f <= 120; ++f) {
    StandOn(sled, sled.x - 10);
    UpdateSleds();
    EXPECT_EQ(sled.counter, f);
    EXPECT_EQ(Player.x, lastX - 10) << "frame " << f;  // held 10 px left of the sled's point
    EXPECT_EQ(Player.vx, 0);
    // counter c (read before the frame's increment): 1 sets 2, 61..120 add a sixth each frame.
    const int c = f - 1;
    const double want = c < 1 ? 0 : c <= 60 ? 2 : 2 + (c - 60) / 6.0;
    EXPECT_NEAR(sled.speed, want, 1e-9) << "frame " << f;
    lastX = sled.x;
  }
  StandOn(sled, sled.x - 10);
  UpdateSleds();
  EXPECT_NEAR(sled.speed, 12, 1e-9);
  EXPECT_NEAR(sled.travelAngle, std::atan2(80.0, 80.0), 1e-12);
  EXPECT_GT(sled.x, restX + 300);
  UpdateSleds();
  EXPECT_NEAR(sled.speed, 12, 1e-9);  // no faster after counter 120
}

TEST_F(Rides, ASledRunsHomeWhenItHitsAWall) {
  ASSERT_EQ(LoadMap(SlopeMap(6)), 0);
  Block& sled = Sleds[0];
  double furthest = 0;
  int frame = 0;
  for (; frame < 400; ++frame) {
    StandOn(sled, sled.x - 10);
    UpdateSleds();
    if (sled.x == 120 && sled.y == 40) break;
    furthest = std::max(furthest, sled.x);
  }
  // It rode down to the wall at x 560 and came back long before the 600-frame rule.
  ASSERT_LT(frame, 400);
  EXPECT_GT(furthest, 480);
  EXPECT_EQ(sled.speed, 0);
  EXPECT_EQ(sled.vx, 0);
  EXPECT_EQ(sled.vy, 0);
  EXPECT_EQ(sled.counter, 0);
  EXPECT_EQ(sled.travelAngle, 0);
  EXPECT_EQ(sled.left, 40);
  EXPECT_EQ(sled.top, 60);
  EXPECT_EQ(sled.right, 200);
  EXPECT_EQ(sled.bottom, 80);
}

TEST_F(Rides, ASledTouchingAVerticalSideIsHomeInTheSameFrame) {
  ASSERT_EQ(LoadMap("_#\n.."), 0);
  Block& sled = Sleds[0];
  MoveBlock(sled, 15, 5);  // its probe (55, 75) now lies 25 px from the wall's left side
  sled.speed = 7;
  sled.vx = 3;
  sled.counter = 90;
  sled.carrier = 1;
  UpdateSleds();
  EXPECT_EQ(sled.x, 40);
  EXPECT_EQ(sled.y, 40);
  EXPECT_EQ(sled.speed, 0);
  EXPECT_EQ(sled.counter, 0);
  EXPECT_EQ(sled.carrier, 0);
  // Rebuilt as the loader made it: top, left, right, bottom segments.
  EXPECT_EQ(sled.segments[0].y0, 60);
  EXPECT_EQ(sled.segments[1].x0, -40);
  EXPECT_EQ(sled.segments[2].x1, 120);
  EXPECT_EQ(sled.segments[3].y1, 80);
  EXPECT_DOUBLE_EQ(sled.segments[1].angle, std::atan2(40.0, 0.0));
}

TEST_F(Rides, ASledOnFlatGroundOnlySettlesAndGoesHomeAfter600Frames) {
  ASSERT_EQ(LoadMap("._.\nTTT\n..."), 0);
  Block& sled = Sleds[0];
  for (int f = 1; f <= 600; ++f) {
    ClearRequests();
    StandOn(sled, sled.x - 10);
    UpdateSleds();
    ASSERT_EQ(sled.x, 120) << "frame " << f;
    EXPECT_EQ(Player.x, 110);
    // The boarding sound plays when the counter reads 2.
    EXPECT_EQ(SeRequest[kSeSled].requested, f == 3 ? 1 : 0) << "frame " << f;
  }
  EXPECT_GT(sled.y, 1000);  // nothing but a slope or a wall holds it
  EXPECT_EQ(sled.counter, 600);
  StandOn(sled, sled.x - 10);
  UpdateSleds();
  EXPECT_EQ(sled.x, 120);
  EXPECT_EQ(sled.y, 40);
  EXPECT_EQ(sled.counter, 0);
}

TEST_F(Rides, AnAirborneHeroineIsNotHeldButStillStartsTheCount) {
  ASSERT_EQ(LoadMap("._.\n.z.\n..."), 0);
  Block& sled = Sleds[0];
  StandOn(sled, 150);
  Player.airborne = 1;
  Player.vx = 3.5;
  UpdateSleds();
  EXPECT_EQ(Player.x, 150);
  EXPECT_EQ(Player.vx, 3.5);
  EXPECT_EQ(sled.carrier, 1);
  EXPECT_EQ(sled.counter, 1);
}

// ---- Drifting platforms ----

TEST_F(Rides, HoldingRightPushesThePlatformTwoAndAHalfPixelsAFrame) {
  ASSERT_EQ(LoadMap(".o...\n.....\n....."), 0);
  Block& p = DriftPlatforms[0];
  ASSERT_EQ(p.x, 80);
  Player.facingRight = 0;
  for (int f = 1; f <= 10; ++f) {
    ClearRequests();
    StandOn(p, p.x + 20);
    Input({kRight});
    const double x0 = p.x;
    const double y0 = p.y;
    UpdateDriftPlatforms();
    EXPECT_DOUBLE_EQ(p.x - x0, 2.5);
    EXPECT_EQ(p.y - y0, f == 1 ? 0 : 1) << "frame " << f;  // sinks from the frame after boarding
    EXPECT_EQ(Player.x, x0 + 40);                          // held centred
    EXPECT_EQ(Player.facingRight, 1);
    EXPECT_EQ(Player.controlEnabled, 0);
    EXPECT_EQ(SeRequest[kSeBalloon].requested, f == 1 ? 1 : 0);
  }
  // Released, friction stops it within a few frames.
  Input({});
  StandOn(p, p.x + 40);
  UpdateDriftPlatforms();
  EXPECT_DOUBLE_EQ(p.vx, 2);
  for (int f = 0; f < 4; ++f) UpdateDriftPlatforms();
  EXPECT_EQ(p.vx, 0);
}

TEST_F(Rides, APlatformPushedIntoASolidCellStopsAndMovesAwayFreely) {
  ASSERT_EQ(LoadMap("o#\n.."), 0);
  Block& p = DriftPlatforms[0];
  Input({kRight});
  for (int f = 0; f < 5; ++f) {
    StandOn(p, p.x + 40);
    UpdateDriftPlatforms();
    Input({kRight});
  }
  // Edge to edge is no overlap, so the first push still moves it in by 2.5 px; then it stops.
  EXPECT_DOUBLE_EQ(p.x, 2.5);
  Input({kLeft});
  StandOn(p, p.x + 40);
  UpdateDriftPlatforms();
  EXPECT_DOUBLE_EQ(p.x, 0);
  EXPECT_EQ(Player.facingRight, 0);
}

TEST_F(Rides, APlatformPushedOverAPoolDriftsOn) {
  ASSERT_EQ(LoadMap("o~....\n......\n......"), 0);  // the pool spans x 80..400
  Block& p = DriftPlatforms[0];
  for (int f = 0; f < 10; ++f) {
    Input({kRight});
    StandOn(p, p.x + 40);
    UpdateDriftPlatforms();
  }
  EXPECT_DOUBLE_EQ(p.x, 25);
}

TEST_F(Rides, ABoardedPlatformKeepsSinkingAfterTheHeroineLeaves) {
  ASSERT_EQ(LoadMap(".o.\n...\n..."), 0);
  Block& p = DriftPlatforms[0];
  StandOn(p, p.x + 40);
  UpdateDriftPlatforms();
  EXPECT_EQ(p.carrier, 1);
  PlaceHeroine(600, 600);
  for (int f = 0; f < 50; ++f) UpdateDriftPlatforms();
  EXPECT_EQ(p.y, 50);
  EXPECT_EQ(Player.controlEnabled, 1);
  EXPECT_EQ(p.top, 50);
  EXPECT_EQ(p.segments[0].y0, 60);

  // Never boarded: it stays.
  ClearDriftPlatforms();
  ASSERT_EQ(LoadMap(".o.\n...\n..."), 0);
  for (int f = 0; f < 50; ++f) UpdateDriftPlatforms();
  EXPECT_EQ(DriftPlatforms[0].y, 0);
}

TEST_F(Rides, ABadRightEntryCountsAsNotHeld) {
  ASSERT_EQ(LoadMap(".o.\n..."), 0);
  Block& p = DriftPlatforms[0];
  Input({kLeft});
  KeyConfig.entry[kRight] = 99;  // after the input helper, which writes through every entry
  StandOn(p, p.x + 40);
  UpdateDriftPlatforms();
  EXPECT_DOUBLE_EQ(p.vx, -2.5);
}

TEST_F(Rides, TheBehaviourTableRunsTheDriftingPlatformRoutine) {
  ASSERT_EQ(LoadMap(".o.\n..."), 0);
  Block& p = DriftPlatforms[0];
  StandOn(p, p.x);
  BlockBehaviours[kBehaviourDriftPlatform](p);
  EXPECT_EQ(p.carrier, 1);
  EXPECT_EQ(Player.x, p.x + 40);
}

}  // namespace
