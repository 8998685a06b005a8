// Loading the heroine's sheets and the head-up display images.
#include "player/player_images.h"

#include <cstdio>

#include "media/media.h"

namespace {

// Every handle starts at -1, the value a failed LoadSheet leaves in place, so a sheet never loaded
// and a sheet that failed look the same.
constexpr PlayerImageSet kUnloadedPlayer = {{-1, -1, -1, -1},
                                            {-1, -1, -1, -1, -1, -1, -1, -1},
                                            {-1, -1, -1, -1},
                                            {-1, -1, -1, -1},
                                            {-1, -1, -1, -1, -1, -1, -1, -1},
                                            {-1, -1, -1, -1},
                                            {-1, -1, -1, -1},
                                            {-1, -1, -1, -1, -1, -1, -1, -1},
                                            {-1, -1, -1, -1},
                                            {-1, -1, -1, -1, -1, -1, -1, -1},
                                            {-1, -1, -1, -1}};

// Likewise every HUD handle, including the three faces and both ten-digit sets, starts at -1.
constexpr HudImageSet kUnloadedHud = {-1,
                                      -1,
                                      -1,
                                      -1,
                                      -1,
                                      -1,
                                      {-1, -1, -1},
                                      -1,
                                      {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                                      -1,
                                      -1,
                                      -1,
                                      {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                                      -1,
                                      -1,
                                      -1,
                                      -1};

// A row of `count` 80 x 80 frames; a sheet that fails to load leaves its frames at -1.
template <int N>
void LoadSheet(const char* path, int (&frames)[N]) {
  // Frames go to a local array first and are copied only when LoadImageFrames returns 0, so a
  // failure never leaves a sheet half-written.
  int loaded[N];
  if (LoadImageFrames(path, N, N, 1, 80, 80, loaded) != 0) return;
  for (int i = 0; i < N; ++i) frames[i] = loaded[i];
}

void LoadDigits(const char* pattern, int (&digits)[10]) {
  char path[64];
  for (int d = 0; d < 10; ++d) {
    // The pattern's %d takes the digit, so digit d loads from its own file into slot d; snprintf
    // truncates any path past 63 characters.
    std::snprintf(path, sizeof path, pattern, d);
    digits[d] = LoadImageFile(path, 1);
  }
}

}  // namespace

// Both sets hold -1 handles from static initialisation until LoadPlayerImages runs.
PlayerImageSet PlayerImages = kUnloadedPlayer;
HudImageSet HudImages = kUnloadedHud;

void LoadPlayerImages() {
  PlayerImageSet& p = PlayerImages;
  // Each sheet fills its own field; a failed one keeps the handles it had before, -1 on a first
  // load.
  LoadSheet("dat/img/char/c00.dat", p.stand);
  LoadSheet("dat/img/char/c01.dat", p.walk);
  LoadSheet("dat/img/char/c02.dat", p.air);
  LoadSheet("dat/img/char/c03.dat", p.beamStand);
  LoadSheet("dat/img/char/c04.dat", p.beamWalk);
  LoadSheet("dat/img/char/c05.dat", p.beamAir);
  LoadSheet("dat/img/char/c06.dat", p.grabStand);
  LoadSheet("dat/img/char/c07.dat", p.grabWalk);
  LoadSheet("dat/img/char/c08.dat", p.grabAir);
  LoadSheet("dat/img/char/c09.dat", p.push);
  LoadSheet("dat/img/char/c10.dat", p.flap);

  HudImageSet& h = HudImages;
  // Each HUD image is stored directly as LoadImageFile returns it.
  h.stageFrame = LoadImageFile("dat/img/inter_face/gb0.dat");
  h.bossFrame = LoadImageFile("dat/img/inter_face/bb0.dat");
  h.bossOverlay = LoadImageFile("dat/img/inter_face/bb1.dat");
  h.hpFrame = LoadImageFile("dat/img/inter_face/hp/ch/hp0.dat");
  h.hpSegment = LoadImageFile("dat/img/inter_face/hp/ch/hp1.dat");
  // The steps are 2 px apart: a row of them is the same picture only when each is 2 px wide.
  int segmentW = 0, segmentH = 0;
  // Reset first so that, when the size query fails or the segment is not 2 px wide, hpRow stays -1
  // rather than keeping an earlier handle.
  h.hpRow = -1;
  if (GetImageSize(h.hpSegment, &segmentW, &segmentH) == 0 && segmentW == 2)
    h.hpRow = MakeRepeatedImage(h.hpSegment, kHpRowSegments);
  h.face[0] = LoadImageFile("dat/img/inter_face/ch_name/cf0.dat");
  h.face[1] = LoadImageFile("dat/img/inter_face/ch_name/cf1.dat");
  h.face[2] = LoadImageFile("dat/img/inter_face/ch_name/cf2.dat");
  h.lifeIcon = LoadImageFile("dat/img/inter_face/cont_img.dat");
  // Timer digits and number digits come from two folders of ten files each, named 0 to 9 by the
  // pattern.
  LoadDigits("dat/img/inter_face/limit_num/%d.dat", h.timerDigit);
  h.timeCover = LoadImageFile("dat/img/inter_face/time/t0.dat");
  h.timeFill = LoadImageFile("dat/img/inter_face/time/t1.dat");
  h.timeBack = LoadImageFile("dat/img/inter_face/time/t2.dat");
  LoadDigits("dat/img/inter_face/f_num/%d.dat", h.numberDigit);
  h.chainLabel = LoadImageFile("dat/img/inter_face/f_num/vorn.dat");
  h.bossCover = LoadImageFile("dat/img/inter_face/hp/boss/t0.dat");
  h.bossFill = LoadImageFile("dat/img/inter_face/hp/boss/t1.dat");
  h.bossBack = LoadImageFile("dat/img/inter_face/hp/boss/t2.dat");
}
