// Ice blocks: big (80 x 80, a platform to stand on and push) and small (40 x 40, kicked, carried,
// thrown), kept in their own list of block records apart from the block grid.
#pragma once
#include "stage/block.h"

constexpr int kIceBlocks = 1024;
extern Block IceBlocks[kIceBlocks];

enum IceKind { kIceKindBig = 0, kIceKindSmall = 1, kIceKindCarried = 2 };
// enemySlot of a small block made from a boss bullet: names no enemy.
constexpr int kNoEnemySlot = 128;

// Each takes the first entry not in use and returns its index, or -1 when all 1024 are in use.
int MakeBigIce(double x, double y);
int MakeSmallIce(int enemySlot, double x, double y);

// Once per frame of stage play and boss fights, in this order.
void UpdateIceBlocks();       // heroine pass (push, kick, carry), growth, melting, behaviour, move
void IceBlockContactsPass();  // against cells, enemies and enemy bullets

// Block behaviours 3 (big ice: brake, shiver) and 4 (small ice: fall, follow slopes).
void BigIceBehaviour(Block& b);
void SmallIceBehaviour(Block& b);

// Stage start and restart: every entry zero (only the entries used since the last clear are touched).
void ClearIceBlocks();
int LiveIceBlockCount();

// The two ice images ("dat/img/stage1/ice.dat", "dat/img/eff/ib.dat"), loaded once at boot.
extern int IceBlockImages[2];
void LoadIceBlockImages();
void DrawIceBlocks();  // the stage scene's ice-block layer
