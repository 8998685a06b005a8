// Image loading: format found from content, frame sheets cut row by row, and handles that fail safely.
#include <gtest/gtest.h>

#include "media/media.h"
#include "media/media_testing.h"
#include "media_fixture.h"

namespace {

class ImageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(StartTestMedia()); }
  void SetUp() override {
    SetBlendMode(kBlendNone, 0);
    SetDrawTint(255, 255, 255);
    SetClearColor(0, 0, 0);
    ClearScreen();
  }
};

TEST_F(ImageTest, FormatIsFoundFromContentWhateverTheName) {
  const std::vector<uint8_t> png = EncodePng(3, 2, std::vector<uint32_t>(6, 0xFF102030));
  for (const char* name : {"img/a.dat", "img/b.img", "img/c.png", "img/noending"}) {
    SCOPED_TRACE(name);
    WriteTestFile(name, png);
    const int handle = LoadImageFile((std::string("dat/") + name).c_str());
    ASSERT_GT(handle, 0);
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(handle, &w, &h), 0);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    DrawImage(0, 0, handle, 0);
    EXPECT_EQ(BackBufferPixel(2, 1) & 0xFFFFFF, 0x102030u);
    EXPECT_EQ(DeleteImage(handle), 0);
  }
}

TEST_F(ImageTest, MissingOrBrokenFilesGiveMinusOne) {
  WriteTestFile("img/broken.dat", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
  WriteTestFile("img/empty.dat", {});
  EXPECT_EQ(LoadImageFile("dat/img/missing.dat"), -1);
  EXPECT_EQ(LoadImageFile("dat/img/broken.dat"), -1);
  EXPECT_EQ(LoadImageFile("dat/img/empty.dat"), -1);
  EXPECT_EQ(LoadImageFile("dat/../etc/passwd"), -1);
  EXPECT_EQ(LoadImageFile(nullptr), -1);
}

// The window's icon is read like any picture of the data tree; one that cannot be read is refused and
// leaves the icon that was set before.
TEST_F(ImageTest, WindowIconIsReadFromTheDataTree) {
  WriteTestFile("img/icon.png", EncodePng(4, 4, std::vector<uint32_t>(16, 0xFF4080C0)));
  WriteTestFile("img/broken_icon.png", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'c', 'o', 'n'});
  EXPECT_EQ(SetWindowIcon("dat/img/icon.png"), 0);
  const struct {
    const char* path;
  } refused[] = {{"dat/img/no_icon.png"}, {"dat/img/broken_icon.png"}, {"dat/../etc/passwd"}, {nullptr}};
  for (const auto& c : refused) EXPECT_EQ(SetWindowIcon(c.path), -1) << (c.path ? c.path : "null");
  EXPECT_EQ(SetWindowIcon("dat/img/icon.png"), 0);  // and set again over the kept one
}

TEST_F(ImageTest, FrameSheetsAreCutRowByRow) {
  // A 3 x 2 sheet of 2 x 2 frames; frame k is filled with blue value k + 1.
  std::vector<uint32_t> pixels(6 * 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      pixels[static_cast<size_t>(y * 6 + x)] = 0xFF000000u | ((y / 2) * 3 + x / 2 + 1);
  WriteTestFile("img/sheet.dat", EncodePng(6, 4, pixels));
  int frames[5];
  ASSERT_EQ(LoadImageFrames("dat/img/sheet.dat", 5, 3, 2, 2, 2, frames), 0);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    ASSERT_GT(frames[k], 0);
    int w = 0, h = 0;
    GetImageSize(frames[k], &w, &h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    DrawImage(10 * k, 0, frames[k], 0);
    EXPECT_EQ(BackBufferPixel(10 * k, 0) & 0xFFFFFF, static_cast<uint32_t>(k + 1));
    EXPECT_EQ(BackBufferPixel(10 * k + 1, 1) & 0xFFFFFF, static_cast<uint32_t>(k + 1));
    EXPECT_EQ(BackBufferPixel(10 * k + 2, 0) & 0xFFFFFF, 0u);  // nothing of the neighbour
  }
  // Frames share the sheet: deleting one leaves the others drawable.
  EXPECT_EQ(DeleteImage(frames[0]), 0);
  ClearScreen();
  EXPECT_EQ(DrawImage(0, 0, frames[4], 0), 0);
  EXPECT_EQ(BackBufferPixel(0, 0) & 0xFFFFFF, 5u);
  for (int k = 1; k < 5; ++k) DeleteImage(frames[k]);
}

TEST_F(ImageTest, FrameSheetsThatDoNotFitFailWhole) {
  WriteTestFile("img/small.dat", EncodePng(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFF)));
  struct Case {
    const char* name;
    int count, columns, rows, w, h;
  };
  const Case cases[] = {
      {"frames wider than the sheet", 2, 2, 1, 3, 3},
      {"more frames than cells", 5, 2, 2, 2, 2},
      {"zero columns", 1, 0, 1, 2, 2},
      {"negative size", 1, 1, 1, -2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int frames[8] = {7, 7, 7, 7, 7, 7, 7, 7};
    EXPECT_EQ(LoadImageFrames("dat/img/small.dat", c.count, c.columns, c.rows, c.w, c.h, frames), -1);
    for (int k = 0; k < c.count; ++k) EXPECT_EQ(frames[k], -1);
  }
}

// A stage reads the same pictures again at every restart, so a deleted picture stays decoded for a while;
// a reload must still show the file as it is now, drawn with the blend and tint of the moment.
TEST_F(ImageTest, APictureReadAgainAfterItsDeleteShowsTheFileAsItIsNow) {
  WriteTestFile("img/again.dat", EncodePng(2, 1, {0xFF0000C0, 0xFF0000C0}));
  const int parkedBefore = ParkedPictureCount();
  int first = LoadImageFile("dat/img/again.dat");
  SetDrawTint(255, 0, 0);  // leaves a tint on the texture's own state
  SetBlendMode(kBlendAlpha, 128);
  DrawImage(0, 0, first, 1);
  ASSERT_EQ(DeleteImage(first), 0);
  EXPECT_EQ(ParkedPictureCount(), parkedBefore + 1);

  SetDrawTint(255, 255, 255);
  SetBlendMode(kBlendNone, 0);
  const int same = LoadImageFile("dat/img/again.dat");
  EXPECT_EQ(ParkedPictureCount(), parkedBefore);  // taken back, not decoded again
  ClearScreen();
  DrawImage(0, 0, same, 0);
  EXPECT_EQ(BackBufferPixel(1, 0) & 0xFFFFFF, 0xC0u);
  DeleteImage(same);

  // The same name with other bytes is a new picture; the old one stays parked.
  WriteTestFile("img/again.dat", EncodePng(2, 1, {0xFF00C000, 0xFF00C000}));
  const int changed = LoadImageFile("dat/img/again.dat");
  EXPECT_EQ(ParkedPictureCount(), parkedBefore + 1);
  ClearScreen();
  DrawImage(0, 0, changed, 0);
  EXPECT_EQ(BackBufferPixel(1, 0) & 0xFFFFFF, 0xC000u);
  DeleteImage(changed);

  // Taken back as a sheet, the picture is cut again like any other.
  int frames[2];
  ASSERT_EQ(LoadImageFrames("dat/img/again.dat", 2, 2, 1, 1, 1, frames), 0);
  EXPECT_GT(frames[0], 0);
  EXPECT_GT(frames[1], 0);
  EXPECT_EQ(LoadImageFrames("dat/img/again.dat", 2, 2, 1, 2, 1, frames), -1);  // does not fit
  DeleteImage(frames[0]);
  DeleteImage(frames[1]);
}

TEST_F(ImageTest, ParkedPicturesAreBoundedTheOldestGoFirst) {
  // Four pictures of 2048 x 2048 are more than may stay parked at once (12 Mi pixels).
  const char* names[] = {"img/big0.dat", "img/big1.dat", "img/big2.dat", "img/big3.dat"};
  int handles[4];
  for (int i = 0; i < 4; ++i) {
    WriteTestFile(names[i], EncodePng(2048, 2048, std::vector<uint32_t>(2048 * 2048, 0xFF000001u + i)));
    handles[i] = LoadImageFile((std::string("dat/") + names[i]).c_str());
    ASSERT_GT(handles[i], 0);
  }
  const int parkedBefore = ParkedPictureCount();
  for (int h : handles) DeleteImage(h);
  EXPECT_LE(ParkedPictureCount(), parkedBefore + 3);
  // The newest is still there, and every file still loads and shows its own pixels.
  for (int i = 3; i >= 0; --i) {
    SCOPED_TRACE(i);
    const int h = LoadImageFile((std::string("dat/") + names[i]).c_str());
    ASSERT_GT(h, 0);
    ClearScreen();
    DrawImage(0, 0, h, 0);
    EXPECT_EQ(BackBufferPixel(0, 0) & 0xFFFFFF, 1u + i);
    DeleteImage(h);
  }
}

TEST_F(ImageTest, InvalidHandlesDrawNothingAndNeverCrash) {
  const int released = [] {
    WriteTestFile("img/one.dat", EncodePng(1, 1, {0xFFFFFFFF}));
    const int h = LoadImageFile("dat/img/one.dat");
    DeleteImage(h);
    return h;
  }();
  for (int handle : {-1, 0, released, 123456, -99999}) {
    SCOPED_TRACE(handle);
    EXPECT_EQ(DrawImage(0, 0, handle, 1), -1);
    EXPECT_EQ(DrawImageF(0, 0, handle, 1), -1);
    EXPECT_EQ(DrawImageRotated(5, 5, 1.0, 0.5, handle, 1, 1), -1);
    EXPECT_EQ(DrawImageRotatedF(5, 5, 1.0, 0.5, handle, 1), -1);
    EXPECT_EQ(DrawImageRegion(0, 0, 0, 0, 1, 1, handle, 1), -1);
    EXPECT_EQ(DrawImageQuad(0, 0, 1, 0, 1, 1, 0, 1, handle, 1), -1);
    EXPECT_EQ(CaptureScreen(0, 0, 10, 10, handle), -1);
    EXPECT_EQ(DeleteImage(handle), -1);
    EXPECT_EQ(SetDrawTarget(handle), -1);
    int w = 9;
    EXPECT_EQ(GetImageSize(handle, &w, nullptr), -1);
    EXPECT_EQ(w, 9);
  }
  EXPECT_EQ(BackBufferPixel(0, 0) & 0xFFFFFF, 0u);
  // A loaded image is not a draw target; the back buffer always is.
  EXPECT_EQ(SetDrawTarget(kBackBuffer), 0);
}

}  // namespace
