// Emitters, death bursts and the screen shake, updated with the effect pool.
#pragma once
void UpdateObjectPools();
