// Sleds and drifting platforms.
#include "stage/sleds.h"

void UpdateSleds() {}
void UpdateDriftPlatforms() {}
void DriftPlatformBehaviour(Block&) {}
void ReturnSledHome(Block&) {}
