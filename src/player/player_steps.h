// The steps UpdatePlayer runs, in the order its state chooses (shared by the movement files).
#pragma once

void WalkControl();
void JumpAndGravity();
void GroundContact();
void IntegratePosition();
void Knockback();
void TakeDamage();
void CheckCrush();
void CheckDeath();
void RunDyingSequence();

// The line height of a segment at x: tan(a) (x - x0) + y0.
double LineHeightAt(double x0, double y0, double angle, double x);
