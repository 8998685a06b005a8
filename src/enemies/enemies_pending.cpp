// Placeholder until the enemies land.
#include "enemies/enemy_images.h"
void LoadEnemyImages() {}
