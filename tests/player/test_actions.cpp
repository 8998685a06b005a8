// The heroine's actions: the ice beam's start, cadence and stop tests, beamAllowed, and the pose table.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "audio/sound.h"
#include "core/input.h"
#include "effects/effects.h"
#include "frontend/options.h"
#include "media/media.h"
#include "player/player.h"
#include "player/player_actions.h"
#include "stage/ice_blocks.h"

namespace {

// Before each test, the fixture zeroes the global effect pool, the player, the beam, the sound
// requests and the ice blocks. It restores the default keys, seeds the generator with 3 and places
// the heroine at (400, 300), facing right in the normal state.
class ActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(Effects, 0, sizeof Effects);
    std::memset(&Player, 0, sizeof Player);
    std::memset(&IceBeam, 0, sizeof IceBeam);
    std::memset(SeRequest, 0, sizeof SeRequest);
    std::memset(IceBlocks, 0, sizeof IceBlocks);
    ResetInputCounts();
    RestoreDefaultKeys();
    SeedRandom(3);
    PlaceHeroine(400, 300);
    Player.facingRight = 1;
    Player.state = kPlayerNormal;
  }

  // The side boxes are 15 by 20, centred 30 pixels to either side. At x 400, the right box is
  // centred at 430, so half of 15 gives it the span 422.5 to 437.5.
  static void PlaceHeroine(double x, double y) {
    Player.x = x;
    Player.y = y;
    Player.rightBox = CentredRect(x + 30, y, 15, 20);
    Player.leftBox = CentredRect(x - 30, y, 15, 20);
  }

  // Sets a button's held-frame counter directly.
  static void Hold(Button b, int count) { PadCount[KeyConfig.entry[b]] = count; }

  // The three beam steps of one frame of stage play.
  static void BeamFrame() {
    // beamAllowed is updated first so that StartBeam and UpdateBeam see this frame's ice contacts.
    UpdateBeamAllowed();
    StartBeam();
    UpdateBeam();
  }

  static int Particles() {
    int n = 0;
    for (const EffectObject& e : Effects) n += e.active != 0 && e.kind == kEffectBeamParticle;
    return n;
  }

  // An ice block of the given kind whose 40 x 40 rectangle is centred on (cx, cy).
  static Block& PutIce(int index, int iceKind, double cx, double cy) {
    // Sets only the listed fields; the rest keep the zeros written by SetUp.
    Block& b = IceBlocks[index];
    b.solid = 1;
    b.iceKind = iceKind;
    b.x = cx;
    b.y = cy;
    b.left = cx - 20;
    b.right = cx + 20;
    b.top = cy - 20;
    b.bottom = cy + 20;
    b.width = b.height = 40;
    return b;
  }
};

TEST_F(ActionsTest, HoldingAttackGivesOneBeamOfThreeHundredFrames) {
  // Attack is held from the press frame through frame 400. The beam is active on frames 1 to 299
  // and off from frame 300 onward. Later frames don't restart it, because the held count is past
  // 1.
  for (int f = 1; f <= 400; ++f) {
    Hold(kAttack, f);
    BeamFrame();
    if (f == 1) {
      EXPECT_EQ(SeRequest[kSeBeam].requested, 1);
      EXPECT_EQ(SeRequest[kSeBeam].playType, kPlayLoop);
    }
    EXPECT_EQ(IceBeam.active, f < 300 ? 1 : 0) << "frame " << f;
  }
  // One particle is emitted on each of frames 1 to 300, and none after.
  EXPECT_EQ(Particles(), 300);
  EXPECT_EQ(SeRequest[kSeBeam].requested, 0);  // withdrawn when it stopped

  // Release, then a new press starts a fresh beam on the press frame.
  Hold(kAttack, 0);
  BeamFrame();
  EXPECT_EQ(IceBeam.active, 0);
  Hold(kAttack, 1);
  BeamFrame();
  EXPECT_EQ(IceBeam.active, 1);
  // The new press resets the frame count to 1 and adds particle 301.
  EXPECT_EQ(IceBeam.frames, 1);
  EXPECT_EQ(Particles(), 301);
}

TEST_F(ActionsTest, ReleasingAttackStopsTheBeamAfterThatFramesParticle) {
  Hold(kAttack, 1);
  BeamFrame();
  Hold(kAttack, 2);
  BeamFrame();
  Hold(kAttack, 0);
  BeamFrame();
  EXPECT_EQ(IceBeam.active, 0);
  // There is one particle each for frames 1 and 2 and for the release frame; no more follow once
  // the beam is off.
  EXPECT_EQ(Particles(), 3);
  BeamFrame();
  EXPECT_EQ(Particles(), 3);
}

TEST_F(ActionsTest, NewParticlesFollowHerFacingOldOnesKeepTheirs) {
  Hold(kAttack, 1);
  BeamFrame();
  Player.facingRight = 0;
  Hold(kAttack, 2);
  BeamFrame();
  // The particle from frame 1 keeps facing 1 and a positive vx after she turns. The particle from
  // frame 2 uses her new facing.
  EXPECT_EQ(Effects[0].facing, 1);
  EXPECT_GT(Effects[0].vx, 0);
  EXPECT_EQ(Effects[1].facing, 0);
  EXPECT_LT(Effects[1].vx, 0);
}

TEST_F(ActionsTest, ASmallIceBlockAtEitherSideStopsAndForbidsTheBeam) {
  Hold(kAttack, 1);
  BeamFrame();
  ASSERT_EQ(IceBeam.active, 1);
  // Big and carried blocks do not block it.
  PutIce(0, kIceKindBig, 440, 300);
  PutIce(1, kIceKindCarried, 360, 300);
  Hold(kAttack, 2);
  BeamFrame();
  EXPECT_EQ(Player.beamAllowed, 1);
  EXPECT_EQ(IceBeam.active, 1);

  PutIce(2, kIceKindSmall, 360, 300);  // touching leftBox
  Hold(kAttack, 3);
  BeamFrame();
  EXPECT_EQ(Player.beamAllowed, 0);
  EXPECT_EQ(IceBeam.active, 0);
  EXPECT_EQ(Particles(), 3);  // that frame's particle still leaves
  Hold(kAttack, 0);
  BeamFrame();
  // A fresh press while beamAllowed is 0 does not start the beam.
  Hold(kAttack, 1);
  BeamFrame();
  EXPECT_EQ(IceBeam.active, 0);

  // Edge to edge is no touch: the leftBox spans 362.5..377.5.
  IceBlocks[2].right = 362.5;
  BeamFrame();
  EXPECT_EQ(Player.beamAllowed, 1);
}

TEST_F(ActionsTest, AnAttackEntryOutsideThePadNeitherStartsNorStopsTheBeam) {
  // With the attack entry pointing outside the pad, the beam is neither started nor stopped. When
  // the beam is forced on by hand, it keeps running and emits that frame's particle.
  KeyConfig.entry[kAttack] = 16;
  BeamFrame();
  EXPECT_EQ(IceBeam.active, 0);
  IceBeam.active = 1;
  IceBeam.duration = kBeamDuration;
  BeamFrame();
  EXPECT_EQ(IceBeam.active, 1);
  EXPECT_EQ(Particles(), 1);
}

TEST_F(ActionsTest, AFullPoolSkipsTheParticleButTheBeamGoesOn) {
  // Every pool slot is taken by another kind of effect. The beam still starts and counts its frame
  // without a particle.
  for (EffectObject& e : Effects) {
    e.active = 1;
    e.kind = 9;
  }
  Hold(kAttack, 1);
  BeamFrame();
  EXPECT_EQ(IceBeam.active, 1);
  EXPECT_EQ(IceBeam.frames, 1);
}

// ---- Pose selection ----

struct IcePlacement {
  int iceKind;
  double cx;  // centre x of the block, at her height
};

// Gives one row of setup for SelectPose and the pose number it must choose.
struct PoseCase {
  const char* name;
  int state;
  bool beam;
  bool onGround;
  double vx;
  int flapCount;
  std::vector<IcePlacement> ice;  // in array order
  std::vector<Button> held;
  int expected;
};

// The heroine stands at x 400: rightBox 422.5..437.5, leftBox 362.5..377.5.
constexpr double kRightOfHer = 440;
constexpr double kLeftOfHer = 360;
constexpr double kFarAway = 900;

class PoseTable : public ActionsTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(PoseTable, SelectsThePose) {
  const PoseCase& c = GetParam();
  Player.state = c.state;
  IceBeam.active = c.beam ? 1 : 0;
  Player.onGround = c.onGround ? 1 : 0;
  Player.vx = c.vx;
  Player.flapCount = c.flapCount;
  // A pose of 13 is preset so that rows expecting 13 prove SelectPose left the pose unchanged.
  Player.pose = 13;  // what it was before
  for (size_t i = 0; i < c.ice.size(); ++i)
    PutIce(static_cast<int>(i) * 5, c.ice[i].iceKind, c.ice[i].cx, 300);
  // A count of 5 means the button is held but this is not the press frame.
  for (Button b : c.held) Hold(b, 5);
  SelectPose();
  EXPECT_EQ(Player.pose, c.expected) << c.name;
}

const IcePlacement kBigRight{kIceKindBig, kRightOfHer};
const IcePlacement kBigLeft{kIceKindBig, kLeftOfHer};
const IcePlacement kCarriedRight{kIceKindCarried, kRightOfHer};
const IcePlacement kCarriedFar{kIceKindCarried, kFarAway};
const IcePlacement kSmallRight{kIceKindSmall, kRightOfHer};

// At vx 8.99 the pose is walking, while 9 and -12 keep the preset 13. When both a big and a
// carried block touch her, the later one in array order decides between pose 4 and pose 6.
INSTANTIATE_TEST_SUITE_P(
    Rows, PoseTable,
    ::testing::Values(
        PoseCase{"knockback hides her, beam or not", kPlayerKnockback, true, true, 0, 0, {}, {}, 12},
        PoseCase{"beam standing", kPlayerNormal, true, true, 0, 0, {}, {}, 9},
        PoseCase{"beam walking", kPlayerNormal, true, true, -3.5, 0, {}, {}, 10},
        PoseCase{"beam in the air", kPlayerRecovering, true, false, 0, 3, {}, {}, 11},
        PoseCase{
            "beam wins over a carried block", kPlayerNormal, true, true, 0, 0, {kCarriedRight}, {kAttack}, 9},
        PoseCase{"standing", kPlayerNormal, false, true, 0, 0, {}, {}, 0},
        PoseCase{"standing with a carried block and Attack",
                 kPlayerNormal,
                 false,
                 true,
                 0,
                 0,
                 {kCarriedRight},
                 {kAttack},
                 5},
        PoseCase{"carried block without Attack", kPlayerNormal, false, true, 0, 0, {kCarriedRight}, {}, 0},
        PoseCase{"carried block out of reach", kPlayerNormal, false, true, 0, 0, {kCarriedFar}, {kAttack}, 0},
        PoseCase{"walking", kPlayerNormal, false, true, 3.5, 0, {}, {}, 1},
        PoseCase{"pushing right", kPlayerNormal, false, true, 3.5, 0, {kBigRight}, {kRight}, 4},
        PoseCase{"pushing left", kPlayerNormal, false, true, -3.5, 0, {kBigLeft}, {kLeft}, 4},
        PoseCase{"big block behind her", kPlayerNormal, false, true, 3.5, 0, {kBigLeft}, {kRight}, 1},
        PoseCase{"small block is not pushed", kPlayerNormal, false, true, 3.5, 0, {kSmallRight}, {kRight}, 1},
        PoseCase{
            "walking with a carried block", kPlayerNormal, false, true, 1, 0, {kCarriedRight}, {kAttack}, 6},
        PoseCase{"the last matching block decides: carried",
                 kPlayerNormal,
                 false,
                 true,
                 3.5,
                 0,
                 {kBigRight, kCarriedRight},
                 {kRight, kAttack},
                 6},
        PoseCase{"the last matching block decides: big",
                 kPlayerNormal,
                 false,
                 true,
                 3.5,
                 0,
                 {kCarriedRight, kBigRight},
                 {kRight, kAttack},
                 4},
        PoseCase{"just under 9 px walks", kPlayerNormal, false, true, 8.99, 0, {}, {}, 1},
        PoseCase{"9 px or more keeps the pose", kPlayerNormal, false, true, 9, 0, {}, {}, 13},
        PoseCase{"-12 px keeps the pose", kPlayerNormal, false, true, -12, 0, {}, {}, 13},
        PoseCase{"in the air", kPlayerNormal, false, false, 3.5, 1, {}, {}, 3},
        PoseCase{"flapping", kPlayerNormal, false, false, 0, 2, {}, {}, 8},
        PoseCase{"in the air with a carried block",
                 kPlayerNormal,
                 false,
                 false,
                 0,
                 4,
                 {kCarriedRight},
                 {kAttack},
                 7}));

}  // namespace
