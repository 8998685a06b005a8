// The heroine's movement: walking, jumping and flapping, landings, carrying, spikes, crushing, knockback,
// and the death sequence.
#include <string>

#include "audio/sound.h"
#include "player/player.h"
#include "player/player_steps.h"
#include "stage/stage_fixture.h"

namespace {

// Ground 'T' along row 3 (its surface at y 250: standing height 210), 11 columns wide.
const std::string kFlatMap =
    "...........\n"
    "...........\n"
    "...........\n"
    "TTTTTTTTTTT\n"
    "TTTTTTTTTTT";

class Movement : public StageWorld {
 protected:
  void SetUp() override {
    StageWorld::SetUp();
    StageRun.TimeLeft = 150;
  }
  void LoadFlat(const std::string& map = kFlatMap) { ASSERT_EQ(LoadMap(map), 0); }
  // Standing still on the ground at x.
  void Stand(double x, double y = 210) {
    PlaceHeroine(x, y);
    Player.onGround = 1;
    Player.airborne = 0;
  }
  void Frame(std::initializer_list<Button> held = {}) {
    Input(held);
    UpdatePlayer();
  }
  void Frames(int n, std::initializer_list<Button> held = {}) {
    for (int i = 0; i < n; ++i) Frame(held);
  }
};

TEST_F(Movement, StandsStillOnFlatGround) {
  LoadFlat();
  Stand(400);
  Frames(30);
  EXPECT_EQ(Player.x, 400);
  EXPECT_EQ(Player.y, 210);
  EXPECT_EQ(Player.onGround, 1);
}

TEST_F(Movement, FallsFromTheStartPointAndLands) {
  LoadFlat(
      "...........\n"
      "..p........\n"
      "...........\n"
      "TTTTTTTTTTT\n"
      "TTTTTTTTTTT");
  ResetHeroForStage();
  Frames(40);
  EXPECT_EQ(Player.y, 210);
  EXPECT_EQ(Player.airborne, 0);
  EXPECT_EQ(Player.onGround, 1);
  EXPECT_EQ(Player.vy, 0);
}

TEST_F(Movement, WalkingIsInstantAndStopsWithinSevenFrames) {
  LoadFlat();
  Stand(400);
  Frame({kRight});
  EXPECT_EQ(Player.vx, 3.5);
  EXPECT_EQ(Player.x, 403.5);
  Frame({kLeft, kRight});  // Left wins
  EXPECT_EQ(Player.vx, -3.5);
  EXPECT_EQ(Player.facingRight, 0);
  Frames(6);
  EXPECT_EQ(Player.vx, -0.5);
  Frame();
  EXPECT_EQ(Player.vx, 0);
  // No walking while control is off.
  Player.controlEnabled = 0;
  Frame({kRight});
  EXPECT_EQ(Player.vx, 0);
}

TEST_F(Movement, FullJumpRisesAHundredSixtyTwoAndAHalf) {
  LoadFlat();
  Stand(400);
  Frame({kJump});
  EXPECT_EQ(Player.vy, -12.5);
  double top = Player.y;
  int rising = 0;
  for (int i = 0; i < 40; ++i) {
    Frame({kJump});
    if (Player.y < top) {
      top = Player.y;
      rising += 1;
    }
  }
  EXPECT_EQ(rising, 24);  // vy -12 .. -0.5, then 0
  EXPECT_EQ(210 - top, 162.5);
}

TEST_F(Movement, ReleasingJumpEndsTheRiseThatFrame) {
  LoadFlat();
  Stand(400);
  Frame({kJump});
  Frames(3, {kJump});
  Frame();
  EXPECT_EQ(Player.vy, 0);
}

TEST_F(Movement, TenFlapsPerJump) {
  LoadFlat();
  Stand(400);
  Frame({kJump});
  for (int i = 0; i < 11; ++i) {
    Frame();  // release
    Frame({kJump});
  }
  EXPECT_EQ(Player.flapCount, 10);
  // The eleventh press added nothing: vy is plain gravity while Jump is held.
  const double before = Player.vy;
  Frame();
  Frame({kJump});
  EXPECT_EQ(Player.flapCount, 10);
  EXPECT_GE(Player.vy, before);
}

TEST_F(Movement, LandsOnTheGridOnlyWhileFallingButOnIceAtRest) {
  LoadFlat();
  // Airborne, feet just above the grid floor, not falling: no landing (the height is still corrected).
  PlaceHeroine(400, 206);
  Player.airborne = 1;
  Player.vy = 0;
  GroundContact();
  EXPECT_EQ(Player.airborne, 1);
  EXPECT_EQ(Player.y, 210);
  Player.vy = 0.5;
  GroundContact();
  EXPECT_EQ(Player.airborne, 0);
  EXPECT_EQ(Player.onGround, 1);
  // A big ice block in the air: vy exactly 0 lands.
  ASSERT_GE(MakeBigIce(800, 120), 0);  // top at 80
  PlaceHeroine(800, 36);
  Player.airborne = 1;
  Player.onGround = 0;
  Player.vy = 0;
  GroundContact();
  EXPECT_EQ(Player.airborne, 0);
  EXPECT_EQ(Player.y, 40);
}

TEST_F(Movement, MapSidesPutHerBack) {
  // The flat map is 880 px wide. A speed out of the map is undone and stopped; a speed back in is kept
  // for this frame's move; nothing leaves her outside [0, 880].
  struct Case {
    double x, vx, wantX, wantVx;
  } const cases[] = {
      {39.5, -3.5, 43, 0},     // walking into the left side
      {39.5, 3.5, 39.5, 3.5},  // walking back in from it
      {39.5, 0, 39.5, 0},      // resting just inside the bound
      {40, -3.5, 40, -3.5},    // on the bound: not yet outside
      {882, 3.5, 878.5, 0},    // walking into the right side
      {882, -3.5, 880, -3.5},  // walking back in from it, within the map
      {-12, 0, 0, 0},          // pushed beyond the left side
      {-12, 5, 0, 5},          // and already heading back in
      {900, 0, 880, 0},        // beyond the right side
  };
  LoadFlat();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    SCOPED_TRACE(c.vx);
    PlaceHeroine(c.x, 100);
    Player.vx = c.vx;
    Player.airborne = 1;
    GroundContact();
    EXPECT_EQ(Player.x, c.wantX);
    EXPECT_EQ(Player.vx, c.wantVx);
  }
}

TEST_F(Movement, WalksBackFromTheLeftSide) {
  LoadFlat();
  Stand(60);
  Frames(30, {kLeft});
  EXPECT_GE(Player.x, 35);
  EXPECT_LT(Player.x, 45);
  double before = Player.x;
  for (int i = 0; i < 20; ++i) {
    Frame({kRight});
    ASSERT_GT(Player.x, before) << "frame " << i;
    before = Player.x;
  }
  EXPECT_EQ(Player.y, 210);
}

TEST_F(Movement, WallPushesAndTurnsHerAway) {
  LoadFlat(
      "...........\n"
      "...........\n"
      ".....#.....\n"
      "TTTTTTTTTTT\n"
      "TTTTTTTTTTT");
  Stand(380);
  Frames(10, {kRight});
  // She cannot walk into the wall cell (x 400..480).
  EXPECT_LT(Player.x, 400 - 15);
  EXPECT_GT(Player.x, 340);
}

TEST_F(Movement, CarriedByAMovingPlatform) {
  // A shuttle 'r' at row 2, column 3 (x 240): rests 100 frames, then 150 frames to the right at 3.
  LoadFlat(
      "...........\n"
      "...........\n"
      "...r.......\n"
      "...........\n"
      "TTTTTTTTTTT");
  Stand(280, 130);  // on its top segment at y 170
  for (int i = 0; i < 250; ++i) {
    UpdateBlocks();
    Frame();
  }
  EXPECT_EQ(Cell(2, 3).x, 690);
  EXPECT_EQ(Player.x, 730);
  EXPECT_EQ(Player.y, 130);
}

TEST_F(Movement, SharedEdgeIsNoContact) {
  // A moving cell whose rectangle only shares an edge with her feet box carries nothing.
  LoadFlat();
  Block& c = Cell(2, 5);
  c.solid = 1;
  c.carrier = 1;
  c.vx = 3;
  c.left = 400;
  c.right = 480;
  c.top = 180;
  c.bottom = 230;
  Stand(485, 200);  // feet box 480..490 x 230..250
  double cx, cy;
  FindCarry(&cx, &cy);
  EXPECT_EQ(cx, 0);
  Stand(484.5, 199);
  FindCarry(&cx, &cy);
  EXPECT_EQ(cx, 3);
}

TEST_F(Movement, TwoSpikeCellsTakeForty) {
  LoadFlat(
      "...........\n"
      "...........\n"
      "...........\n"
      "TTTMMTTTTTT\n"
      "TTTTTTTTTTT");
  Stand(320);  // feet box 315..325 over both spike cells
  Frame();
  EXPECT_EQ(Player.hp, 294 - 40);
  EXPECT_EQ(Player.state, kPlayerKnockback);
}

TEST_F(Movement, KnockbackAndRecoveryTimeline) {
  LoadFlat(
      "...........\n"
      "...........\n"
      "...........\n"
      "TTMMMMMMMTT\n"
      "TTTTTTTTTTT");
  Stand(440);
  Frame();  // the hit
  EXPECT_EQ(Player.hp, 274);
  for (int f = 1; f <= 5; ++f) {
    Frame();
    EXPECT_EQ(Player.state, kPlayerKnockback) << f;
    EXPECT_EQ(Player.vx, -5) << f;  // spikes leave her facing right: pushed left
  }
  Frame();
  EXPECT_EQ(Player.state, kPlayerRecovering);
  Frames(120);
  EXPECT_EQ(Player.state, kPlayerRecovering);
  Frame();  // the 127th frame
  EXPECT_EQ(Player.state, kPlayerNormal);
  EXPECT_EQ(Player.hp, 274);
  Frame();  // the 128th: spikes bite again
  EXPECT_EQ(Player.hp, 254);
}

TEST_F(Movement, SqueezedBetweenCellsSheDies) {
  LoadFlat(
      "...........\n"
      "...........\n"
      "....#.#....\n"
      "TTTTTTTTTTT\n"
      "TTTTTTTTTTT");
  MoveBlock(Cell(2, 4), 30, 0);  // moved in from the left: 350..430
  Stand(455);                    // its side pushes her head circle right, into the other wall
  Frame({kRight});
  EXPECT_EQ(Player.state, kPlayerDying);
  EXPECT_EQ(Player.stateTimer, 1);  // 0 when crushed, counted at the end of the frame
}

TEST_F(Movement, SheWadesThroughAPoolAndOutTheOtherSide) {
  struct Case {
    const char* name;
    std::string map;
    double startX;
    Button walk;
    double endX;
  };
  // A pool (x 240..560) standing on the floor; her side boxes reach into it long before she does.
  const Case cases[] = {
      {"walking right", "...........\n...........\n...~.......\nTTTTTTTTTTT\nTTTTTTTTTTT", 120, kRight,
       120 + 3.5 * 150},
      {"walking left", "...........\n...........\n...~.......\nTTTTTTTTTTT\nTTTTTTTTTTT", 700, kLeft,
       700 - 3.5 * 150},
      {"from against a solid cell behind her",
       "...........\n...........\n..*~.......\nTTTTTTTTTTT\nTTTTTTTTTTT", 260, kRight, 260 + 3.5 * 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetHeroForRun();
    LoadFlat(c.map);
    Stand(c.startX);
    for (int f = 0; f < 150; ++f) {
      Frame({c.walk});
      ASSERT_EQ(Player.state, kPlayerNormal) << f;
      ASSERT_EQ(Player.y, 210) << f;
    }
    EXPECT_DOUBLE_EQ(Player.x, c.endX);  // never held back
    EXPECT_EQ(Player.hp, 294);
    EXPECT_EQ(Player.lives, 3);
  }
}

TEST_F(Movement, SqueezedIceShattersInstead) {
  LoadFlat();
  Stand(450);
  ASSERT_GE(MakeBigIce(450, 210), 0);
  Frame();
  EXPECT_EQ(IceBlocks[0].solid, 0);
  EXPECT_NE(Player.state, kPlayerDying);
}

TEST_F(Movement, FallingOutRestartsTheStageAfterThreeHundredFrames) {
  LoadFlat();
  PlaceHeroine(400, StageRun.MapHeight + 201);
  Player.airborne = 1;
  const int lives = Player.lives;
  Frame();
  EXPECT_EQ(Player.state, kPlayerDying);
  Frames(300);  // stateTimer 1..300
  EXPECT_EQ(GameState, 21);
  EXPECT_EQ(Brightness, 0);  // the fade ended black
  Frame();                   // stateTimer 301
  EXPECT_EQ(GameState, 20);
  EXPECT_EQ(MusicState, 4);
  EXPECT_EQ(Player.lives, lives);  // a miss in a stage costs no life
}

TEST_F(Movement, TimeRunningOutKills) {
  LoadFlat();
  Stand(400);
  StageRun.TimeLeft = 0;
  Frame();
  EXPECT_EQ(Player.state, kPlayerDying);
}

TEST_F(Movement, DeathFadeDimsThenGoesBlack) {
  SceneTimer = 0;
  DeathFade();
  EXPECT_EQ(Brightness, 255);
  for (int i = 1; i < 179; ++i) DeathFade();
  EXPECT_EQ(Brightness, 77);
  DeathFade();  // the 180th call
  EXPECT_EQ(Brightness, 0);
  EXPECT_EQ(SceneTimer, 0);
}

}  // namespace
