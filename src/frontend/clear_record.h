// A clear is saved in two files, the unlock list at the goal and the ranking a frame later. Before the
// first of them, both files' new contents are written to a record beside them; the record goes once the
// ranking is saved, and a record found at start-up (the game was ended between the two) is finished
// then. A clear is therefore in both files or in neither.
#pragma once

// At the goal, with the cleared stage's flag already set and the clear time final: writes the record.
// Nothing when the clear sequence will not enter the time (it does so only from its first frame).
void RecordPendingClear();
// After the ranking is saved: the record is no longer needed.
void FinishClearRecord();
// At start-up, before the two files are read: writes both from a record left behind, then removes it.
void FinishPendingClear();
