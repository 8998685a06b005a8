// Seeded random play and the invariants checked after every frame of it.
#include "replay/monkey.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "audio/sound.h"
#include "bosses/boss.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/stage_run.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "enemies/enemy.h"
#include "enemies/shot_groups.h"
#include "media/media.h"
#include "media/media_testing.h"
#include "player/player.h"
#include "replay/input_script.h"
#include "stage/block.h"
#include "stage/ice_blocks.h"
#include "story/story.h"

namespace {

// How often a hold of each input name starts (per 1024 frames while it is not held) and how long the
// longest hold lasts. Walking, jumping and Attack come often; the pause and the pad's other buttons
// now and then, so that menus, options, the pause and long stretches of play all happen.
struct HoldRule {
  int startsPer1024;
  int longest;
};
const HoldRule kHoldRules[] = {
    {40, 40}, {40, 40}, {30, 200}, {60, 300},  // UP DOWN LEFT RIGHT
    {60, 60}, {8, 120}, {3, 4},    {6, 200},   // Z C ESC LSHIFT
    {6, 30},  {8, 120}, {10, 200}, {10, 40},   // PAD_DOWN PAD_LEFT PAD_RIGHT PAD_UP
    {10, 30}, {6, 60},  {10, 30},  {4, 100},   // PAD1..PAD4
    {2, 20},  {2, 20},  {2, 4},    {2, 20},    // PAD5..PAD8
    {2, 20},  {2, 20},  {2, 20},   {2, 20},    // PAD9..PAD12
};
static_assert(sizeof(kHoldRules) / sizeof(kHoldRules[0]) == 24, "one rule per input name");
// Escape and the pad's Start button (PAD7, entry 10): the pause.
constexpr int kEscapeName = 6, kPadStartName = 18;
constexpr uint32_t kRarePauseFactor = 16;

// The states the dispatcher runs (a step, or the boss pause that the pause overlay runs).
bool DispatchedState(int s) {
  static const int kStates[] = {0,  1,  4,  6,  8,  9,  12, 13, 14, 15, 16, 17, 19, 20, 21,
                                22, 24, 25, 28, 30, 35, 36, 37, 39, 40, 41, 42, 43, 44};
  for (int k : kStates) {
    if (k == s) return true;
  }
  return false;
}

bool Finite(double v) { return std::isfinite(v); }

// The first broken rule, written into `out`; false when all hold.
class Checker {
 public:
  explicit Checker(std::string* out) : out_(out) {}
  bool Fail() const { return failed_; }
  void Expect(bool ok, const char* what, double value) {
    if (ok || failed_) return;
    char text[160];
    std::snprintf(text, sizeof text, "%s (value %.17g)", what, value);
    *out_ = text;
    failed_ = true;
  }
  void Range(double v, double lo, double hi, const char* what) {
    Expect(Finite(v) && v >= lo && v <= hi, what, v);
  }
  void Finite4(double a, double b, double c, double d, const char* what, int index) {
    if (Finite(a) && Finite(b) && Finite(c) && Finite(d)) return;
    char text[96];
    std::snprintf(text, sizeof text, "%s %d: position or speed not finite", what, index);
    Expect(false, text, !Finite(a) ? a : !Finite(b) ? b : !Finite(c) ? c : d);
  }

 private:
  std::string* out_;
  bool failed_ = false;
};

// The save folder as a real path prefix ("<folder>/"), and a file written outside it.
char DataRoot[1024];
char WrittenOutside[1024];

int ObserveWrite(WriteStep step, const char* path) {
  if (step == WriteStep::Done && std::strncmp(path, DataRoot, std::strlen(DataRoot)) != 0) {
    std::snprintf(WrittenOutside, sizeof WrittenOutside, "%s", path);
  }
  return 0;
}

void CheckPlayer(Checker& c) {
  const PlayerRecord& p = Player;
  c.Finite4(p.x, p.y, p.vx, p.vy, "heroine", 0);
  c.Range(p.hp, -p.maxHp, p.maxHp, "heroine's hit points outside -max..max");
  c.Range(p.lives, 0, 3, "lives outside 0..3");
  c.Range(p.flapCount, 0, 10, "flaps outside 0..10");
  c.Range(p.pose, 0, 13, "pose outside 0..13");
  c.Range(p.iceChain, 0, kEnemySlots * 8, "ice chain outside its range");
  c.Expect(p.state == 0 || (p.state >= kPlayerDying && p.state <= kPlayerRecovering), "heroine state",
           p.state);
}

void CheckRun(Checker& c) {
  const StageRunRecord& r = StageRun;
  // After the last boss the stage advance moves the index one past the last stage, where it names the
  // ending's script; it stays there through the ending and the run reset that follows.
  const bool ending = GameState == 35 || GameState == 36 || GameState == 37 || GameState == 1;
  c.Range(r.StageIndex, 0, ending ? 6 : 5, "StageIndex outside 0..5");
  c.Range(r.FrameCount, 0, 1e9, "FrameCount negative");
  c.Range(SceneTimer, 0, 1e9, "SceneTimer negative");
  // Fades may take it outside 0..255 (the tint clamps it); a runaway counter goes much further.
  c.Range(Brightness, -4096, 4096, "Brightness runs away");
  c.Range(r.TimeLeft, -1, r.TimeLimit > 0 ? r.TimeLimit : 999, "TimeLeft outside 0..limit");
  c.Range(r.ClearTime, 0, 100000, "ClearTime negative");
  c.Range(r.SecondFrames, 0, 59, "SecondFrames outside 0..59");
  c.Range(r.MapColumns, 0, kGridColumns, "MapColumns beyond the grid");
  c.Range(r.MapRows, 0, kGridRows, "MapRows beyond the grid");
  c.Range(MusicState, 0, 64, "MusicState outside its range");
  c.Expect(Finite(r.CameraX) && Finite(r.CameraY), "camera not finite", r.CameraX);
}

// Frames in a row in which the camera's follow step ran free (after the opening pan, Bomb not held).
int FollowFrames;

// In stage play the heroine stays within the map's sides, and the camera, once its follow step has run
// free long enough to catch up from wherever the opening pan or a held Bomb left it, within the range
// that step clamps it to.
void CheckStagePlay(Checker& c) {
  if (GameState != 21) {
    FollowFrames = 0;
    return;
  }
  const StageRunRecord& r = StageRun;
  if (r.MapWidth > 0 && Player.state != kPlayerDying) {
    // The sides are kept before the frame's move (outside [40, W] an outward speed is undone), so a walk
    // into the right side ends the frame up to one step past W; the next frame takes her back. That step
    // is her own speed and that of what carries her.
    double carryX = 0, carryY = 0;
    FindCarry(&carryX, &carryY);
    const double step = std::fabs(Player.vx) + std::fabs(carryX);
    c.Range(Player.x, 0, r.MapWidth + step, "heroine outside the map's sides");
  }
  const int bomb = KeyConfig.entry[kBomb];
  const bool held = bomb < 0 || bomb >= kPadEntries || PadCount[bomb] != 0;
  FollowFrames = r.FrameCount > 240 && !held ? FollowFrames + 1 : 0;
  if (FollowFrames < 60) return;
  const double xLimit = r.MapWidth - 750.0, yLimit = r.MapHeight - 600.0;
  c.Range(r.CameraX, std::fmin(0, xLimit) - 1, std::fmax(0, xLimit) + 1, "CameraX outside its clamp range");
  c.Range(r.CameraY, std::fmin(0, yLimit) - 1, std::fmax(0, yLimit) + 1, "CameraY outside its clamp range");
}

void CheckTables(Checker& c) {
  for (int i = 0; i < kEnemySlots; ++i) {
    const Enemy& e = EnemyTable[i];
    if (e.state == kEnemyFree) continue;
    c.Finite4(e.x, e.y, e.vx, e.vy, "enemy", i);
    c.Range(e.iceBlock, -1, kIceBlocks - 1, "enemy's ice block outside the ice table");
  }
  for (int i = 0; i < kIceBlocks; ++i) {
    const Block& b = IceBlocks[i];
    if (b.solid) c.Finite4(b.x, b.y, b.vx, b.vy, "ice block", i);
  }
  for (int i = 0; i < kSledCapacity; ++i) {
    if (Sleds[i].solid) c.Finite4(Sleds[i].x, Sleds[i].y, Sleds[i].vx, Sleds[i].vy, "sled", i);
  }
  for (int i = 0; i < kEffectCapacity; ++i) {
    const EffectObject& e = Effects[i];
    if (e.active) c.Finite4(e.x, e.y, e.vx, e.vy, "effect", i);
  }
  for (int g = 0; g < kEnemyShotGroups; ++g) {
    const EnemyShotGroup& group = EnemyShotGroupTable[g];
    if (group.state == kGroupFree) continue;
    c.Range(group.bulletEnd, 0, kGroupBullets, "shot group's bullet count beyond its capacity");
    c.Range(group.owner, 0, kEnemySlots - 1, "shot group's owner outside the enemy table");
    const int end = group.bulletEnd < kGroupBullets ? group.bulletEnd : kGroupBullets;
    for (int i = 0; i < end; ++i) {
      const Bullet& b = group.bullets[i];
      if (b.active) c.Finite4(b.x, b.y, b.vx, b.vy, "bullet of group", g);
    }
  }
  c.Expect(Finite(Boss.x) && Finite(Boss.y), "boss position not finite", Boss.x);
  c.Range(Story.line, 0, kScriptLines - 1, "story line outside the script table");
  c.Range(Story.screenLine, 0, kScreenLines - 1, "story screen line outside 0..4");
}

}  // namespace

Monkey::Monkey(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
  if (state_ == 0) state_ = 1;
}

uint32_t Monkey::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

void Monkey::Input(unsigned char keys[256], int* padBits) {
  std::memset(keys, 0, 256);
  *padBits = 0;
  const bool playing = GameState == 21 || GameState == 25;
  for (int i = 0; i < kInputNameCount; ++i) {
    const bool pause = i == kEscapeName || i == kPadStartName;
    const uint32_t per = rarePause_ && playing && pause ? 1024 * kRarePauseFactor : 1024;
    if (heldUntil_[i] < frame_ && static_cast<int>(Next() % per) < kHoldRules[i].startsPer1024) {
      // Mostly short holds, now and then one of up to the longest.
      const int longest = Next() % 4 == 0 ? kHoldRules[i].longest : 1 + kHoldRules[i].longest / 8;
      heldUntil_[i] = frame_ + static_cast<long>(Next() % static_cast<uint32_t>(longest));
    }
    if (heldUntil_[i] < frame_) continue;
    const InputName& n = kInputNames[i];
    if (n.key >= 0) {
      keys[n.key] = 1;
    } else {
      *padBits |= 1 << n.padBit;
    }
  }
  ++frame_;
}

void Monkey::KeepPlaying() {
  if (GameState == 40) {
    // As a fresh start would find them after boot loading.
    GameState = 1;
    SceneTimer = 0;
    Brightness = 0;
    StageRun.FrameCount = 0;
    ++exits_;
  }
  if (stay_ && GameState == 1) {
    SetStartPoint(home_);            // the reset in the next frame goes home
    if (frame_ > 1) ++homeReturns_;  // not the reset that follows boot loading
  }
}

bool Monkey::Check(std::string* broken) {
  ++checks_;
  stageFrames_ += GameState == 21;
  bossFrames_ += GameState == 25;
  Checker c(broken);
  c.Expect(DispatchedState(GameState), "GameState is no dispatched state", GameState);
  CheckPlayer(c);
  CheckRun(c);
  CheckStagePlay(c);
  CheckTables(c);
  if (!c.Fail() && WrittenOutside[0] != '\0') {
    *broken = std::string("a file was written outside the data tree: ") + WrittenOutside;
    return false;
  }
  return !c.Fail();
}

void Monkey::WatchWrites() {
  char probe[sizeof DataRoot];
  if (ResolveSavePath("dat/x", probe, sizeof probe)) {
    probe[std::strlen(probe) - 1] = '\0';  // keep "<tree>/"
    std::snprintf(DataRoot, sizeof DataRoot, "%s", probe);
  }
  SetWriteStepHook(ObserveWrite);
}

long ResidentKilobytes() {
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0;
  long pages = 0, resident = 0;
  const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
  std::fclose(f);
  return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}
