// The enemy image strips and the enemy bullet image, loaded once at boot.
#pragma once

constexpr int kEnemyImageSets = 5;
constexpr int kEnemyFrames = 4;
extern int EnemyImages[kEnemyImageSets][kEnemyFrames];
extern int EnemyBulletImage;
void LoadEnemyImages();  // boot
