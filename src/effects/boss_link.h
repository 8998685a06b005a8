// What the effect pool reads from (and writes to) the boss.
//
// A few effect kinds follow the boss (lightning pillars, bolts, the dash trail and the slash) and two
// of them hold the boss's hurt face on the head-up display while they live. The boss framework keeps this
// record up to date each frame; the effects only read the position, velocity and facing.
#pragma once

struct BossLinkRecord {
  double x, y;    // boss centre
  double vx, vy;  // boss velocity
  int facingRight;
  int hurtFace;   // 1: the head-up display shows the boss's damage face
  int markImage;  // image shown by the boss mark of the boss-area intro
};
extern BossLinkRecord BossLink;
