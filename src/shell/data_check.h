// The check made before the screen opens: is the game's data tree there at all?
#pragma once

#include <string>

// True when the data folder holds the files every start needs. Otherwise false, with a message for the
// player naming the folders that were searched.
bool DataTreeComplete(std::string* message);
