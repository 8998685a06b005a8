// Map files: "dat/blockmat/b-st%d-%d.map", one byte per cell.
#pragma once

// Reads the map of the current StageIndex and AreaIndex into BlockGrid. 0 when read, -1 when the file
// cannot be opened (the grid is cleared either way). Sets the map size, the start point and the heroine's
// position ('p'), and places sleds ('_') and drifting platforms ('o').
int LoadBlockMap();
// Index of the first entry whose `solid` is 0, or -1.
int FindFreeSled();
int FindFreeDriftPlatform();
