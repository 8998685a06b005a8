// One rule per effect kind, in a table indexed by kind. Each rule runs after the generic motion with
// t = the object's age (1 on its first update); dying frees the slot at once.
#include "effects/effect_kinds.h"

#include <cmath>

#include "audio/sound.h"
#include "bosses/boss.h"
#include "core/geometry.h"
#include "core/stage_run.h"
#include "effects/effects.h"
#include "media/media.h"
#include "player/player.h"

namespace {

using KindRule = void (*)(EffectObject&, int t);

void Die(EffectObject& e) { e.active = 0; }

// The horizontal carry of the block under the heroine; the same for every particle of one pass, so it
// is looked up once per pass.
bool carryKnown = false;
double carryX = 0;

double HeroCarryX() {
  if (!carryKnown) {
    double carryY = 0;
    FindCarry(&carryX, &carryY);
    carryKnown = true;
  }
  return carryX;
}

// Truncates a fractional alpha back to an integer, as the recipes ask.
int Truncated(double v) { return static_cast<int>(v); }

constexpr double kSixDegrees = 0.10471975433333333;

void Flash(EffectObject& e, int t) {  // kind 0
  if (t < 10) e.scale += 0.08;
  if (t > 15) e.blendParam -= 13;
  if (t > 25) Die(e);
}

void BeamParticle(EffectObject& e, int t) {  // kind 1
  if (t < 30) {
    e.blendParam += 1;
    e.scale += 0.02333333333333333;
    // Carried with the heroine while young: her own speed plus the block she stands on.
    e.x += Player.vx + HeroCarryX();
  }
  if (t >= 50 && t < 60) e.blendParam -= 15;
  if (t >= 60) Die(e);
  if (e.facing == 1) {
    e.vx -= 0.05;
  } else {
    e.vx += 0.05;
  }
  e.left = e.x - e.width / 2;
  e.top = e.y - e.height / 2;
  e.right = e.x + e.width / 2;
  e.bottom = e.y + e.height / 2;
  const double sx = e.x - StageRun.CameraX;
  const double sy = e.y - StageRun.CameraY;
  if (sx < -100 || sx > 900 || sy < -100 || sy > 700) Die(e);
}

void Shard(EffectObject& e, int t) {  // kinds 2 and 15
  e.vy += 0.2;
  if (t >= 90 && t < 120) e.blendParam -= 5;
  if (t >= 120) Die(e);
}

void Spark(EffectObject& e, int t) {  // kind 3
  if (t < 15) e.scale += 0.06;
  if (t >= 15) Die(e);
}

void Snowflake(EffectObject& e, int t) {  // kind 4
  e.vx = 2 * std::cos((t % 60) * kSixDegrees);
  e.vy = 2 + RandomSpread(1);
  if (t < 10) e.blendParam += 20;
  if (t >= 30 && t < 60) e.blendParam -= 8;
  if (t >= 60) Die(e);
}

void ScreenSnow(EffectObject& e, int t) {  // kind 5
  if (t >= e.life) Die(e);
  // A period of 0 is never spawned; it would only spin by an infinite angle.
  if (e.period != 0) e.angle += 6.28318526 / e.period;
}

void TitleSnow(EffectObject& e, int t) {  // kind 6
  if (t < 30) e.blendParam += 8;
  if (t >= 90) e.blendParam -= 4;
  if (t >= 150) Die(e);
}

void Spinner(EffectObject& e, int t) {  // kind 7
  if (t < 10) e.scale += 0.04;
  if (t >= 90 && t < 100) e.scale += 0.01;
  if (t >= 100) Die(e);
  e.angle += kSixDegrees;
}

void FlapPuff(EffectObject& e, int t) {  // kind 8
  if (t < 20) e.scale += 0.01;
  if (t >= 20 && t < 30) e.blendParam = Truncated(e.blendParam - 25.5);
  if (t >= 30) Die(e);
}

void ChainDigit(EffectObject& e, int t) {  // kind 10
  if (t < 10) {
    e.vy += 1.2;
    e.blendParam += 23;
  }
  if (t == 10) {
    e.blendParam = 255;
    e.vy = 0;
  }
  if (t > 60) e.blendParam -= 30;
  if (t >= 70) Die(e);
}

// Flies in screen coordinates to the time gauge and adds time there.
void TimeOrb(EffectObject& e, int t) {  // kind 12
  if (t >= 10 && t < 60) {
    e.vx = 0;
    e.vy = 0;
    e.direction = std::atan2(220 - e.y, 730 - e.x);
  }
  if (t == 60) {
    e.vx = 20 * std::cos(e.direction);
    e.vy = 20 * std::sin(e.direction);
  }
  e.blendParam = 100 + RandInt(155);
  e.scale = 0.2 * std::sin((t % 30) * 0.20943950866666666) + 0.3;
  e.left += e.vx;
  e.right += e.vx;
  e.top += e.vy;
  e.bottom += e.vy;
  const Rect gauge{
      kGaugeLeft, kGaugeTop, kGaugeRight, kGaugeBottom, kGaugeRight - kGaugeLeft, kGaugeBottom - kGaugeTop};
  const Rect orb{e.left, e.top, e.right, e.bottom, e.width, e.height};
  if (RectsOverlap(orb, gauge)) {
    SpawnGaugeFlash();
    StageRun.TimeLeft += Player.iceChain / 3;
    if (StageRun.TimeLeft > StageRun.TimeLimit) StageRun.TimeLeft = StageRun.TimeLimit;
    Die(e);
    RequestSound(kSeTimeBonus);
  }
}

void GaugeFlash(EffectObject& e, int t) {  // kind 13
  if (t < 5) {
    e.scale += 0.1;
  } else {
    e.blendParam -= 20;
  }
  if (t > 10) Die(e);
}

void BurstPuff(EffectObject& e, int t) {  // kind 17
  if (t < 10) e.blendParam = Truncated(e.blendParam * 1.38);
  if (t >= 10 && t < 25) e.blendParam = 255;
  if (t >= 25 && t < 30) e.blendParam = Truncated(e.blendParam * 0.5);
  if (t >= 30) Die(e);
  e.scale += 0.03333333333333333;
}

void BurstRing(EffectObject& e, int t) {  // kind 18
  if (t >= 10 && t < 25) e.blendParam = 255;
  if (t >= 25 && t < 30) e.blendParam = Truncated(e.blendParam * 0.5);
  if (t >= 30) Die(e);
  e.scale += 0.13333333333333333;
}

void Flame(EffectObject& e, int t) {  // kind 20
  switch (e.period) {
    case 0:
      e.vx = 2 * std::sin((t % 30) * 0.20943950866666666);
      break;
    case 1:
      e.vx = 2 * std::sin((t % 10) * 0.6283185259999999);
      break;
    case 2:
      e.vx = 2 * std::sin((t % 20) * 0.31415926299999997);
      break;
    default:
      break;
  }
  e.angle += kSixDegrees;
  if (t >= 40 && t < 60) e.blendParam = Truncated(e.blendParam - 5);
  if (t > 60) Die(e);
}

void FadingImage(EffectObject& e, int t) {  // kind 21
  if (t < 60) e.scale -= 0.016666666666666666;
  if (t >= 60) Die(e);
}

void PopImage(EffectObject& e, int t) {  // kind 22
  if (t < 10) e.scale += 0.05;
  if (t >= 10) Die(e);
}

void ChargeRing(EffectObject& e, int t) {  // kind 23
  if (t < 20) e.scale -= 0.4;
  if (t >= 20) Die(e);
}

void ChargeSpark(EffectObject& e, int t) {  // kind 24
  if (t < 30) e.scale -= 0.013333333333333334;
  if (t >= 30) Die(e);
}

void DashTrail(EffectObject& e, int t) {  // kind 25
  if (t < 10) e.scale += 0.09;
  if (t >= 15 && t < 20) e.scale -= 0.2;
  if (t >= 20) Die(e);
}

void LightningPillar(EffectObject& e, int t) {  // kind 27
  e.x = Boss.x;
  e.blendParam = 200 + RandInt(50);
  if (t > 240) Die(e);
}

void LightningBolt(EffectObject& e, int t) {  // kind 28
  e.vx = Boss.vx;
  if (t >= 30 && t < 60) e.blendParam = Truncated(e.blendParam - 8.5);
  if (t >= 60) Die(e);
}

// The "ys00" sheet has 8 frames (t / 3 for t < 24); the frame is chosen only while the object lives,
// so the dying frame never reads past the sheet.
void SheetForward(EffectObject& e, int t) {  // kind 29
  if (t >= 24) {
    Die(e);
    return;
  }
  e.image = EffectImages[62 + t / 3];
}

void SheetBackward(EffectObject& e, int t) {  // kind 30
  if (t >= 24) {
    Die(e);
    return;
  }
  e.image = EffectImages[62 + 7 - t / 3];
}

void BossBanner(EffectObject& e, int t) {  // kind 33
  if (t % 20 < 10) {
    e.blendParam = 255;
    e.blendKind = 0;
  } else {
    e.blendParam = 0;
    e.blendKind = 1;
  }
  if (t >= 60) {
    Die(e);
    Boss.hurtFace = 0;
  }
}

void BossSlash(EffectObject& e, int t) {  // kind 34
  e.image = SlashFrames[3 - (t % 16) / 4];
  if (t >= 16) Die(e);
}

void RingWave(EffectObject& e, int t) {  // kind 35
  if (t < 15) e.scale += 0.035;
  if (t >= 15 && t < 20) e.blendParam = Truncated(e.blendParam - 25.5);
  if (t >= 20) Die(e);
}

void BossMark(EffectObject& e, int t) {  // kind 36
  if (t % 30 < 15) {
    e.blendParam = 255;
    e.blendKind = 0;
  } else {
    e.blendParam = 0;
    e.blendKind = 1;
  }
  if (t >= 300) {
    Die(e);
    Boss.hurtFace = 0;
  }
}

constexpr KindRule kKindRules[kEffectKindCount] = {
    Flash,            // 0
    BeamParticle,     // 1
    Shard,            // 2
    Spark,            // 3
    Snowflake,        // 4
    ScreenSnow,       // 5
    TitleSnow,        // 6
    Spinner,          // 7
    FlapPuff,         // 8
    nullptr,          // 9
    ChainDigit,       // 10
    nullptr,          // 11
    TimeOrb,          // 12
    GaugeFlash,       // 13
    nullptr,          // 14
    Shard,            // 15
    nullptr,          // 16
    BurstPuff,        // 17
    BurstRing,        // 18
    nullptr,          // 19
    Flame,            // 20
    FadingImage,      // 21
    PopImage,         // 22
    ChargeRing,       // 23
    ChargeSpark,      // 24
    DashTrail,        // 25
    nullptr,          // 26
    LightningPillar,  // 27
    LightningBolt,    // 28
    SheetForward,     // 29
    SheetBackward,    // 30
    nullptr,          // 31
    nullptr,          // 32
    BossBanner,       // 33
    BossSlash,        // 34
    RingWave,         // 35
    BossMark,         // 36
};
static_assert(sizeof kKindRules / sizeof kKindRules[0] == kEffectKindCount);

}  // namespace

void BeginEffectPass() { carryKnown = false; }

void RunEffectKind(EffectObject& e) {
  if (e.kind < 0 || e.kind >= kEffectKindCount || kKindRules[e.kind] == nullptr) {
    DebugPrint("effect error");
    return;
  }
  kKindRules[e.kind](e, e.age);
}
