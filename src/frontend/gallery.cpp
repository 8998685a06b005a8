// The picture gallery: three ending pictures behind unlock flags, and a return item.
#include "frontend/gallery.h"

#include "core/input.h"
#include "core/scene.h"
#include "media/media.h"

int GalleryUnlocked[3];
int GalleryCursor;
int GalleryOpen = -1;  // the picture shown full screen, -1 while the menu shows
int GalleryFade;
GalleryImages Gallery = {-1, -1, {-1, -1, -1}, -1, {-1, -1, -1}, -1};

void RunGallery() {
  if (GalleryOpen >= 0) {
    // A picture fades in from black, +4 a frame for 60 frames, then holds at full brightness.
    Brightness = GalleryFade < 60 ? GalleryFade * 4 : 255;
    ++GalleryFade;
    SetDrawTint(Brightness, Brightness, Brightness);
    DrawImage(0, 0, Gallery.picture[GalleryOpen], 0);
    SetDrawTint(255, 255, 255);
    if (Pressed(kAttack)) GalleryOpen = -1;
    return;
  }
  SetDrawTint(255, 255, 255);
  DrawImage(0, 0, Gallery.background, 0);
  SetBlendMode(kBlendAdd, 255);
  DrawImage(0, 120 + 90 * GalleryCursor, Gallery.cursor, 1);
  SetBlendMode(kBlendNone, 0);
  for (int i = 0; i < 3; ++i) {
    DrawImage(100, 120 + 90 * i, GalleryUnlocked[i] == 1 ? Gallery.entry[i] : Gallery.locked, 1);
  }
  DrawImage(100, 390, Gallery.back, 1);

  if (Pressed(kUp)) GalleryCursor = GalleryCursor == 0 ? 3 : GalleryCursor - 1;
  if (Pressed(kDown)) GalleryCursor = GalleryCursor == 3 ? 0 : GalleryCursor + 1;
  if (!Pressed(kAttack)) return;
  if (GalleryCursor == 3) {
    GameState = 6;
  } else if (GalleryUnlocked[GalleryCursor] == 1) {
    GalleryOpen = GalleryCursor;
    GalleryFade = 0;
  }
}
