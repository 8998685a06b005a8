// The save folder's upkeep, beside WriteDataFile (media.h): the shipped copy of a saved file, damaged
// saves set aside, files removed. WriteDataFile's temporary file is "<name>.tmp.<process id>", so two
// game processes never share one; those left by ended processes are removed at the next save.
#pragma once

#include <cstddef>

// Opens the data tree's own copy of a file the game saves (the shipped defaults), for FileGetc and
// FileClose; 0 when there is none or when the saves are kept in the data tree itself.
int FileOpenShipped(const char* path);
// Renames the save folder's file to "<name>.bad-<date>" (never over another file), so a damaged save is
// kept for the player while the game goes on without it. The new file name (without its folder) goes
// to `asideName`. 0 on success, -1 when the save folder holds no such file or it cannot be renamed.
int SetAsideSaveFile(const char* path, char* asideName, size_t asideSize);
// Removes a file from the save folder; 0 when it is gone afterwards.
int RemoveSaveFile(const char* path);
