// The English edition of the pictures with words: each mirrors a picture of the manifest under
// dat/lang/en/, with the same size (so every position and anchor holds) and its own words.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "asset_fixture.h"
#include "media/media.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(EnglishPictures, MirrorTheirBasePicturesAtTheSameSize) {
  ASSERT_TRUE(StartAssetMedia());
  const fs::path english = fs::path(BuiltDataDir()) / "lang" / "en";
  int pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(english / "img")) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), english).generic_string();
    const std::string gamePath = "dat/" + relative;
    SCOPED_TRACE(gamePath);
    ++pictures;
    const AssetEntry* base = FindAsset(gamePath.c_str());
    ASSERT_NE(base, nullptr) << "no such picture in the game";
    const int handle = LoadImageFile(("dat/lang/en/" + relative).c_str());
    ASSERT_GE(handle, 0);
    int w = 0, h = 0;
    GetImageSize(handle, &w, &h);
    EXPECT_EQ(w, base->width);
    EXPECT_EQ(h, base->height);
    DeleteImage(handle);
    EXPECT_NE(Bytes(entry.path().string()), Bytes(BuiltFile(gamePath.c_str()))) << "the same as the Japanese";
  }
  EXPECT_GT(pictures, 0);
  // The words a player meets first are all there.
  for (const char* path :
       {"img/title/t03.dat", "img/title/t06.dat", "img/option/ot00.dat", "img/option/ob.dat",
        "img/select/stage/stage6.dat", "img/select/stage/return.dat", "img/back/ed_a.img",
        "img/inter_face/bb1.dat", "img/adv/name8.png", "img/stage5/tobel_t.png"}) {
    EXPECT_TRUE(fs::exists(english / path)) << path;
  }
}

}  // namespace
