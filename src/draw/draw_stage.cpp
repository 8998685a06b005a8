// The stage's fixed back-to-front drawing order and its map layers.
//
// Blend and filter modes are persistent states of the media layer: a step that sets one without
// resetting it (a grid cell with its blend flag) leaves it in force for every later draw of the frame.
#include "draw/draw_stage.h"

#include <initializer_list>

#include "core/stage_run.h"
#include "draw/stage_layers.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "enemies/enemy.h"
#include "media/media.h"
#include "player/player.h"
#include "player/player_images.h"
#include "stage/block.h"
#include "stage/collision.h"
#include "stage/ice_blocks.h"
#include "stage/stage_tables.h"

StageDrawTrace LastStageDraw;

namespace {

// Screen position of a stage position: minus the camera, plus the shake offsets.
double ScreenX(double x) { return x - StageRun.CameraX + ScreenShake.shakeX; }
double ScreenY(double y) { return y - StageRun.CameraY + ScreenShake.shakeY; }

void Note(int step) {
  if (LastStageDraw.count < kStageLayerSteps) LastStageDraw.step[LastStageDraw.count++] = step;
}

void DrawEffectKinds(std::initializer_list<int> kinds) {
  for (int kind : kinds) {
    Note(kind);
    DrawEffects(kind);
  }
}

bool BossMode() { return StageRun.AreaIndex == 1; }

// Row end of a cell walk: (c + 1500) / 80 when that is at most MapRows, else every line.
int RowEnd(double centreY) {
  const int e = static_cast<int>((centreY + 1500) / kCellSize);
  return e <= StageRun.MapRows ? e : StageRun.MapRows + 1;
}

// The window is clamped to the grid as well, so a bad map size never reads outside it.
CellWindow ClampToGrid(CellWindow w) {
  if (w.col0 < 0) w.col0 = 0;
  if (w.row0 < 0) w.row0 = 0;
  if (w.col1 > kGridColumns) w.col1 = kGridColumns;
  if (w.row1 > kGridRows) w.row1 = kGridRows;
  return w;
}

void ApplyCellBlend(const Block& b) {
  if (b.blendAdd == 1) SetBlendMode(kBlendAdd, b.blendParam);  // not reset: later draws stay additive
}

}  // namespace

BackgroundPlacement PlaceBackground(int frame, int width) {
  if (width <= 0) return {0, 0};  // no scroll period: the picture stays put
  const int shift = frame % width;
  return {-shift, width - shift};
}

void DrawBackground() {
  const int index = StageRun.BackgroundIndex;
  if (index < 0 || index >= kBackgroundImageCount) return;
  const BackgroundPlacement p = PlaceBackground(StageRun.FrameCount, StageRun.BackgroundWidth);
  DrawImage(p.x0, 0, BackgroundImages[index], 0);
  DrawImage(p.x1, 0, BackgroundImages[index], 0);
}

void DrawBlockLayer() {
  const double cx = StageRun.CameraX;
  const double cy = StageRun.CameraY;
  int col1 = static_cast<int>((cx + 1500) / kCellSize);
  if (col1 > StageRun.MapColumns) col1 = StageRun.MapColumns;
  const CellWindow w = ClampToGrid(
      {static_cast<int>((cx - 500) / kCellSize), col1, static_cast<int>((cy - 500) / kCellSize), RowEnd(cy)});
  for (int r = w.row0; r < w.row1; ++r) {
    for (int c = w.col0; c < w.col1; ++c) {
      const Block& b = BlockGrid[r][c];
      if (!b.solid) continue;
      ApplyCellBlend(b);
      if (b.image >= 0 && b.image < kBlockImageCount) {
        DrawImage(static_cast<int>(ScreenX(b.x)), static_cast<int>(ScreenY(b.y)), BlockImages[b.image], 1);
      }
    }
  }
}

void DrawForegroundLayer() {
  const CellWindow w = ClampToGrid(HeroScanWindow(Player.x, Player.y));
  const int frame = StageRun.FrameCount % 40 / 10;
  const int handle = frame >= 0 && frame < kForegroundFrameCount ? ForegroundFrames[frame] : -1;
  for (int r = w.row0; r < w.row1; ++r) {
    for (int c = w.col0; c < w.col1; ++c) {
      const Block& b = BlockGrid[r][c];
      if (!b.solid) continue;
      ApplyCellBlend(b);
      if (b.image > kBlockImageCount - 1) {
        DrawImageF(static_cast<float>(ScreenX(b.x)), static_cast<float>(ScreenY(b.y)), handle, 1);
      }
    }
  }
}

void DrawSleds() {
  for (const Block& s : Sleds) {
    if (!s.solid) continue;
    DrawImageRotatedF(static_cast<float>(ScreenX(s.x)), static_cast<float>(ScreenY(s.y)), s.scale,
                      s.travelAngle, SledImage, 1, 0);
  }
}

void DrawDriftPlatforms() {
  for (const Block& p : DriftPlatforms) {
    if (!p.solid) continue;
    DrawImageF(static_cast<float>(ScreenX(p.x)), static_cast<float>(ScreenY(p.y)), DriftPlatformImage, 1);
  }
}

void DrawStageScene() {
  LastStageDraw.count = 0;
  Note(kLayerBackground);
  DrawBackground();
  Note(kLayerBlocks);
  DrawBlockLayer();
  Note(kLayerSleds);
  DrawSleds();
  Note(kLayerDriftPlatforms);
  DrawDriftPlatforms();
  Note(kLayerBoss);
  DrawBossLayers();
  DrawEffectKinds({36, 35, 34, 23, 24, 1, 2, 0, 4, 3, 29, 30});
  Note(kLayerPlayer);
  DrawPlayer();
  DrawEffectKinds({8});
  Note(kLayerEnemies);
  DrawEnemies();
  DrawEffectKinds({7});
  Note(kLayerEnemyBullets);
  DrawEnemyBullets();
  DrawEffectKinds({25, 22, 17, 18});
  Note(kLayerIceBlocks);
  DrawIceBlocks();
  DrawEffectKinds({21, 20, 27, 28});
  // The foreground layer (water) belongs to the playfield: the head-up display goes over it. Its cells
  // carry no blend flag (only ice blocks do), so it leaves the blend state for the display as it was.
  Note(kLayerForeground);
  DrawForegroundLayer();
  Note(kLayerHudFrame);
  DrawImage(0, 0, BossMode() ? HudImages.bossFrame : HudImages.stageFrame, 1);
  DrawEffectKinds({33});
  Note(kLayerHud);
  if (BossMode()) {
    DrawBossHud();
  } else {
    DrawHud();
  }
  DrawEffectKinds({13, 12, 10});
}
