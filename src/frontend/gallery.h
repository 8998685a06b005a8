// The picture gallery (state 43). Nothing in this edition enters it or loads its images.
#pragma once

struct GalleryImages {
  int background;
  int cursor;
  int entry[3];
  int locked;
  int picture[3];
  int back;
};
extern GalleryImages Gallery;
extern int GalleryUnlocked[3];
extern int GalleryCursor;
extern int GalleryOpen;

void RunGallery();
