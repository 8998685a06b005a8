// The current boss's images: pose strips, the bullet pair, the head-up-display faces, the title card,
// the prop image and the companion strip. Each stage's image loader ends with its boss's step, which
// first frees what the previous boss loaded.
#include <cstdio>

#include "bosses/boss.h"
#include "media/media.h"

BossImageSet BossImages = [] {
  BossImageSet set;
  int* all = &set.pose[0][0];
  for (size_t i = 0; i < sizeof set / sizeof(int); ++i) all[i] = -1;
  return set;
}();

namespace {

// Every handle of the set, as one flat array of ints.
int* AllHandles() { return &BossImages.pose[0][0]; }
constexpr size_t kHandleCount = sizeof(BossImageSet) / sizeof(int);
static_assert(sizeof(BossImageSet) == kHandleCount * sizeof(int), "the image set holds only handles");

void FreeAll() {
  int* all = AllHandles();
  for (size_t i = 0; i < kHandleCount; ++i) {
    if (all[i] != -1) DeleteImage(all[i]);
    all[i] = -1;
  }
}

bool ValidPose(int pose) { return pose >= 0 && pose < kBossPoses; }

}  // namespace

void LoadBossImages(int stage) {
  FreeAll();
  if (stage < 0 || stage >= kBossStages || BossSetupTable[stage].loadImages == nullptr) return;
  BossSetupTable[stage].loadImages();
}

void LoadBossStrip(int pose, const char* path, int frames, int w, int h) {
  if (!ValidPose(pose) || frames <= 0 || frames > kBossStripFrames) return;
  LoadImageFrames(path, frames, frames, 1, w, h, BossImages.pose[pose]);
}

void LoadBossSingle(int pose, const char* path) {
  if (ValidPose(pose)) BossImages.pose[pose][0] = LoadImageFile(path);
}

void LoadBossBullet(int index, const char* path) {
  if (index >= 0 && index < kBossBulletImages) BossImages.bullet[index] = LoadImageFile(path);
}

void LoadBossFaces(const char* name) {
  static const char* const kFaces[2] = {"normal", "damage"};
  for (int i = 0; i < 2; ++i) {
    char path[96];
    std::snprintf(path, sizeof path, "dat/img/inter_face/boss/%s/%s.dat", name, kFaces[i]);
    BossImages.face[i] = LoadImageFile(path);
  }
}

void LoadBossTitleCard(const char* path) { BossImages.titleCard = LoadImageFile(path); }

void LoadBossPropImage(const char* path) { BossImages.prop = LoadImageFile(path); }

void LoadBossCompanion(const char* path) {
  LoadImageFrames(path, kCompanionFrames, kCompanionFrames, 1, 80, 80, BossImages.companion);
}
