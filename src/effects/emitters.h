// Emitters, death bursts and the screen shake, updated with the effect pool.
//
// Emitters spawn effects on a schedule over several frames (time orbs, a boss's charge, a boss's death
// explosion, lightning); death bursts are the heroine's miss. Both pools free their own records when they
// are done and are never cleared otherwise. The shake's two offsets are added by every stage draw.
#pragma once

constexpr int kEmitterCapacity = 128;
constexpr int kDeathBurstCapacity = 128;

enum EmitterType { kEmitterTimeOrbs = 0, kEmitterCharge = 1, kEmitterBurst = 2, kEmitterLightning = 3 };

struct Emitter {
  int active;   // 1 running
  int age;      // frames run
  int type;     // EmitterType
  double x, y;  // centre, stage coordinates
};
extern Emitter Emitters[kEmitterCapacity];

struct DeathBurst {
  int active;
  int age;
  double x, y;
};
extern DeathBurst DeathBursts[kDeathBurstCapacity];

struct ScreenShakeRecord {
  int active;
  int frames;
  int duration;
  int amplitude;
  int shakeX, shakeY;  // offsets added to every stage draw; 0 when idle
};
extern ScreenShakeRecord ScreenShake;

// The shake, the effect pool, the death bursts, then every emitter: once per frame.
void UpdateObjectPools();
void UpdateScreenShake();
void UpdateDeathBursts();
void UpdateEmitters();

// Each takes the lowest free record; a full pool starts nothing (and requests no sound).
void StartTimeOrbEmitter(double x, double y);
void StartChargeEmitter(double x, double y);
void StartBurstEmitter(double x, double y);
void StartLightningEmitter(double x, double y);
// At the heroine's position.
void SpawnDeathBurst();

// Starts a shake (active 1, frames 0) with the given amplitude and duration.
void StartScreenShake(int amplitude, int duration);
