// What differs between the six stages, reached by StageIndex: images, setups, boss-area setups, bosses.
#pragma once

constexpr int kStageCount = 6;
constexpr int kBlockImageCount = 30;
constexpr int kBackgroundImageCount = 4;

// Image handles loaded by the stage's image loader (-1: none).
extern int BackgroundImages[kBackgroundImageCount];
extern int BlockImages[kBlockImageCount];
extern int SledImage;
extern int DriftPlatformImage;
// The four animation frames of the foreground layer: the stage's water (cells with image 30).
constexpr int kForegroundFrameCount = 4;
extern int ForegroundFrames[kForegroundFrameCount];

using StageRoutine = void (*)();
enum StageColumn { kStageImages = 0, kStageSetup = 1, kBossAreaSetup = 2, kBossSetup = 3 };
extern const StageRoutine StageRoutines[4][kStageCount];

// Runs column `column` for the current StageIndex (an index outside 0..5 runs nothing).
void RunStageRoutine(int column);

// The loop point of the boss music for stage 0..5 (set by every stage setup).
void SetBossMusicLoop(int stage);

// Boot: loads stage 1's images (the first entry of the per-stage image loaders).
void LoadBootStageImages();
