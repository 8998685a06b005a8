// The stage scene's steps: stage start and restart, one frame of play, and the boss area.
#pragma once

void StartStage();          // state 19
void RestartStage();        // state 20
void UpdateStagePlay();     // state 21
void StartBossArea();       // state 24
void UpdateBossFight();     // state 25
void UpdateBossDefeated();  // state 28
// The camera follow step and the goal test of a stage-play frame.
void FollowCamera();
void CheckGoal();
