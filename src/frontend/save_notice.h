// Telling the player, once, that a save file was damaged: a line on stderr and a notice drawn over the
// screens that follow for a few seconds.
#pragma once

// How long the notice stays up, in frames.
constexpr int kSaveNoticeFrames = 360;
constexpr int kSaveNoticeLines = 4;  // what happened, then one line for each of the three files

// `path` (a game path) did not read as its format; `asideName` is the name it was set aside under, or
// null when it could not be set aside (it was in the data tree, or the rename failed).
void ReportDamagedSave(const char* path, const char* asideName);
// Draws the notice while it is up and counts its frames down; the blend, tint and filter states are
// left as they were.
void DrawSaveNotice();

// For tests: frames left and the notice's lines (empty when none).
int SaveNoticeFramesLeft();
const char* SaveNoticeLine(int line);
void ClearSaveNotice();
