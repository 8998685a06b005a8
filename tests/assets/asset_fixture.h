// Shared helpers of the asset tests: the media layer started headless over the built dat/ tree, and
// the real file path of a game path in that tree.
#pragma once

#include <string>

#include "assetgen/manifest.h"

// The dat/ tree the build generated.
std::string BuiltDataDir();
// The file of a game path ("dat/img/...") inside the built tree.
std::string BuiltFile(const char* gamePath);
// Starts the media layer once for the whole program (headless, over the built tree).
bool StartAssetMedia();
