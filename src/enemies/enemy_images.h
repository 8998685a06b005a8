#pragma once
void LoadEnemyImages();
