// The heroine's sprite sheets and the head-up display images, loaded once at boot by LoadPlayerImages.
// Every handle is -1 until loaded or when its file is missing (drawing it shows nothing).
#pragma once

struct PlayerImageSet {
  int stand[4];
  int walk[8];
  int air[4];
  int beamStand[4];
  int beamWalk[8];
  int beamAir[4];
  int grabStand[4];
  int grabWalk[8];
  int grabAir[4];
  int push[8];
  int flap[4];
};

constexpr int kHpRowSegments = 300;  // a full bar (294 steps) in one copy

struct HudImageSet {
  int stageFrame;   // "gb0": the HUD frame in stage mode
  int bossFrame;    // "bb0": the HUD frame in boss mode
  int bossOverlay;  // "bb1": the boss banner (drawn by the effect pool)
  int hpFrame;      // health gauge frame
  int hpSegment;    // one 2 px step of the health bar
  int hpRow;        // kHpRowSegments steps side by side, drawn as one; -1: drawn step by step
  int face[3];      // normal, hurt, state 9
  int lifeIcon;
  int timerDigit[10];  // "limit_num" digits of the time counter
  int timeCover, timeFill, timeBack;
  int numberDigit[10];  // "f_num" digits: chain popups and the clear time
  int chainLabel;       // "vorn": the chain popup's label
  int bossCover, bossFill, bossBack;
};

extern PlayerImageSet PlayerImages;
extern HudImageSet HudImages;

// Boot: loads every sheet and HUD image.
void LoadPlayerImages();
