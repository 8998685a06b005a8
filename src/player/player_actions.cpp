// The ice beam and the pose selection.
#include "player/player_actions.h"

IceBeamRecord IceBeam;

void UpdateBeamAllowed() {}
void StartBeam() {}
void UpdateBeam() {}
void SelectPose() {}
