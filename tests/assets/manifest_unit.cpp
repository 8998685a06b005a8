// The asset manifest is part of the generator, not of the game library; the tests compile it in
// directly so they read the very table the generator wrote the tree from.
#include "assetgen/manifest.cpp"
