// The manifest against the names and layouts the game's loaders use: a typo or a wrong sheet size in
// the manifest would leave the game drawing or playing nothing for that file.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "assetgen/manifest.h"

namespace {

// True when s ends with tail. The length check comes first so compare never starts before the
// string's beginning; an empty tail matches any string.
bool EndsWith(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Checks each entry on its own: a path listed once and under the folder of its kind, and for
// images a positive size and, on sheets, a grid that fits its frames.
TEST(Manifest, EntriesAreWellFormed) {
  std::set<std::string> seen;
  for (const AssetEntry& e : AssetManifest()) {
    SCOPED_TRACE(e.path);
    const std::string path = e.path;
    // insert reports false in second when the path is already in the set, so the second listing of
    // a duplicate fails.
    EXPECT_TRUE(seen.insert(path).second) << "listed twice";
    switch (e.kind) {
      case AssetKind::Image:
        // rfind with position 0 only tries a match starting at index 0, so it returns 0 exactly
        // when the path starts with the prefix and npos otherwise.
        EXPECT_EQ(path.rfind("dat/img/", 0), 0u);
        EXPECT_GT(e.width, 0);
        EXPECT_GT(e.height, 0);
        // Entries with frames above zero are sheets. A grid may have spare cells but never too
        // few, and the picture must be exactly the grid: circle_emp, 10 frames in 5 columns by 2
        // rows of 128 px, must be 640 by 256.
        if (e.frames > 0) {
          EXPECT_LE(e.frames, e.columns * e.rows);
          EXPECT_EQ(e.width, e.columns * e.frameW);
          EXPECT_EQ(e.height, e.rows * e.frameH);
        }
        break;
      case AssetKind::Sound:
        EXPECT_EQ(path.rfind("dat/se/", 0), 0u);
        EXPECT_TRUE(EndsWith(path, ".wav"));
        break;
      case AssetKind::Music:
        EXPECT_EQ(path.rfind("dat/bgm/", 0), 0u);
        EXPECT_TRUE(EndsWith(path, ".ogg"));
        // Zero is allowed, and several tracks in the music test expect it.
        EXPECT_GE(e.loopMs, 0);
        break;
    }
  }
}

// Sheets as the loaders cut them: file, frames, columns, rows, frame width, frame height.
struct Sheet {
  const char* path;
  // Expected frame count, grid columns and rows, then frame width and height in pixels, each
  // compared with the manifest entry.
  int frames, columns, rows, w, h;
};
// Every sheet here fills its grid, frames equal to columns times rows; frames need not be square,
// as bullet6's 64 by 32 shows.
constexpr Sheet kSheets[] = {
    {"dat/img/char/c00.dat", 4, 4, 1, 80, 80},          {"dat/img/char/c01.dat", 8, 8, 1, 80, 80},
    {"dat/img/char/c02.dat", 4, 4, 1, 80, 80},          {"dat/img/char/c03.dat", 4, 4, 1, 80, 80},
    {"dat/img/char/c04.dat", 8, 8, 1, 80, 80},          {"dat/img/char/c05.dat", 4, 4, 1, 80, 80},
    {"dat/img/char/c06.dat", 4, 4, 1, 80, 80},          {"dat/img/char/c07.dat", 8, 8, 1, 80, 80},
    {"dat/img/char/c08.dat", 4, 4, 1, 80, 80},          {"dat/img/char/c09.dat", 8, 8, 1, 80, 80},
    {"dat/img/char/c10.dat", 4, 4, 1, 80, 80},          {"dat/img/enemy/yousei1.dat", 4, 4, 1, 64, 64},
    {"dat/img/enemy/yousei2.dat", 4, 4, 1, 64, 64},     {"dat/img/enemy/yousei3.dat", 4, 4, 1, 64, 64},
    {"dat/img/enemy/kedama.dat", 4, 4, 1, 40, 40},      {"dat/img/enemy/yoroi.dat", 4, 4, 1, 64, 64},
    {"dat/img/eff/circle_l2.dat", 8, 4, 2, 128, 128},   {"dat/img/eff/light2.dat", 4, 4, 1, 64, 64},
    {"dat/img/eff/circle_emp.dat", 10, 5, 2, 128, 128}, {"dat/img/eff/Circle_Hex.dat", 8, 4, 2, 256, 256},
    {"dat/img/stage6/ys00.dat", 8, 8, 1, 120, 120},     {"dat/img/eff/eff1.dat", 10, 10, 1, 32, 32},
    {"dat/img/bullet/bullet6.dat", 10, 5, 2, 64, 32},   {"dat/img/eff/right_t.dat", 10, 10, 1, 256, 256},
    {"dat/img/eff/cut_ef.dat", 4, 4, 1, 120, 120},      {"dat/img/stage1/p00.dat", 4, 4, 1, 80, 80},
    {"dat/img/stage1/p01.dat", 4, 4, 1, 80, 80},        {"dat/img/stage1/p02.dat", 4, 4, 1, 80, 80},
    {"dat/img/stage2/n00.dat", 4, 4, 1, 80, 80},        {"dat/img/stage2/n01.dat", 8, 8, 1, 80, 80},
    {"dat/img/stage2/n02.dat", 8, 8, 1, 80, 80},        {"dat/img/stage2/n03.dat", 4, 4, 1, 80, 80},
    {"dat/img/stage2/n04.dat", 4, 4, 1, 80, 80},        {"dat/img/stage2/n05.dat", 4, 4, 1, 80, 80},
    {"dat/img/stage2/nr00.dat", 8, 8, 1, 80, 80},       {"dat/img/stage3/k00.dat", 4, 4, 1, 80, 80},
    {"dat/img/stage3/k01.dat", 4, 4, 1, 80, 80},        {"dat/img/stage3/k03.dat", 4, 4, 1, 80, 80},
    {"dat/img/stage4/e00.dat", 4, 4, 1, 80, 80},        {"dat/img/stage4/e01.dat", 4, 4, 1, 80, 80},
    {"dat/img/stage5/a00.dat", 4, 4, 1, 220, 320},      {"dat/img/stage5/a01.dat", 14, 14, 1, 220, 320},
    {"dat/img/stage6/y00.dat", 4, 4, 1, 80, 80},        {"dat/img/stage6/y01.dat", 4, 4, 1, 80, 80},
    {"dat/img/stage6/y02.dat", 4, 4, 1, 80, 80},
};

// ASSERT_NE returns from the whole test, so the first missing sheet hides every check on the
// sheets after it; SCOPED_TRACE names the sheet that failed.
TEST(Manifest, SheetsMatchTheirLoaders) {
  for (const Sheet& s : kSheets) {
    SCOPED_TRACE(s.path);
    const AssetEntry* e = FindAsset(s.path);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->frames, s.frames);
    EXPECT_EQ(e->columns, s.columns);
    EXPECT_EQ(e->rows, s.rows);
    EXPECT_EQ(e->frameW, s.w);
    EXPECT_EQ(e->frameH, s.h);
  }
}

// Every per-stage image the stage loaders read: background, the whole block set (slopes, fillers and
// spikes included) and decorations, the water sheet, the one file stage 2 borrows from stage 1, and the
// sled and drifting platform.
TEST(Manifest, EveryStageHasItsImages) {
  // Stages are numbered 1 to 6 in file names, so stage 3's background is
  // dat/img/stage3/stage3.dat.
  for (int stage = 1; stage <= 6; ++stage) {
    const std::string dir = "dat/img/stage" + std::to_string(stage) + "/";
    SCOPED_TRACE(dir);
    const AssetEntry* bg = FindAsset((dir + "stage" + std::to_string(stage) + ".dat").c_str());
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->width, 1100) << "the background scrolls with a period of 1100 px";
    EXPECT_EQ(bg->height, 600);
    for (const char* name :
         {"b1",     "b2",     "b3",     "b4",     "sb0",    "sb1",    "sb3",    "goal",   "ib02",
          "y1",     "y2",     "y3",     "y4",     "y5",     "rail01", "rail02", "rail03", "rail04",
          "rail05", "rail06", "rail07", "rail08", "rail09", "rail10", "rail11"}) {
      // Stage 2's y5 is looked up in stage 1's folder, as dat/img/stage1/y5.dat; every other block
      // comes from the stage's own folder, as dat/img/stage2/b1.dat.
      const std::string path =
          (stage == 2 && std::strcmp(name, "y5") == 0 ? std::string("dat/img/stage1/") : dir) + name + ".dat";
      const AssetEntry* e = FindAsset(path.c_str());
      ASSERT_NE(e, nullptr) << path;
      EXPECT_EQ(e->width, 80);
      EXPECT_EQ(e->height, 80);
    }
    // Only frames, columns and frame size are checked here; the well-formedness test then fixes
    // the width at 4 x 320 = 1280 and the height at rows x 80.
    const AssetEntry* water = FindAsset((dir + "water.dat").c_str());
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->frames, 4);
    EXPECT_EQ(water->columns, 4);
    EXPECT_EQ(water->frameW, 320);
    EXPECT_EQ(water->frameH, 80);
  }
  // These two files belong to a single stage each and are checked only for being listed.
  EXPECT_NE(FindAsset("dat/img/stage4/s1.dat"), nullptr);
  EXPECT_NE(FindAsset("dat/img/stage3/sb2.dat"), nullptr);
}

TEST(Manifest, HudPiecesFitWhereTheyAreDrawn) {
  struct Size {
    const char* path;
    int w, h;
  };
  // Frames cover the screen; the gauge back sits at (675, 118) and holds the 94.5 x 273 fill from
  // (683, 126); health segments are 2 px wide; timer digits stand at a 24 px pitch.
  constexpr Size kSizes[] = {
      {"dat/img/inter_face/gb0.dat", 800, 600},
      {"dat/img/inter_face/bb0.dat", 800, 600},
      {"dat/img/inter_face/time/t2.dat", 110, 290},
      {"dat/img/inter_face/time/t0.dat", 110, 290},
      {"dat/img/inter_face/hp/boss/t2.dat", 110, 290},
      {"dat/img/inter_face/hp/boss/t0.dat", 110, 290},
      {"dat/img/inter_face/hp/ch/hp1.dat", 2, 18},
      {"dat/img/inter_face/limit_num/0.dat", 24, 32},
      {"dat/img/title/zl00.dat", 800, 600},
      {"dat/img/title/t01.dat", 800, 600},
      {"dat/img/back/ed_a.img", 800, 600},
      {"dat/img/back/gameover.png", 800, 600},
      {"dat/img/option/ob.dat", 800, 600},
      {"dat/img/select/sb02.dat", 800, 600},
      {"dat/img/stage1/ice.dat", 80, 80},
      {"dat/img/eff/ib.dat", 40, 40},
  };
  // Only width and height are compared; any sheet fields of these entries are left to the
  // well-formedness test.
  for (const Size& s : kSizes) {
    SCOPED_TRACE(s.path);
    const AssetEntry* e = FindAsset(s.path);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->width, s.w);
    EXPECT_EQ(e->height, s.h);
  }
  // Each digit 0 to 9 must exist in all four digit sets, forty lookups in all; of these, only
  // limit_num's 0 has its size checked.
  for (int d = 0; d <= 9; ++d) {
    for (const char* dir : {"limit_num", "f_num"}) {
      EXPECT_NE(
          FindAsset(("dat/img/inter_face/" + std::string(dir) + "/" + std::to_string(d) + ".dat").c_str()),
          nullptr);
    }
    EXPECT_NE(FindAsset(("dat/img/rank/num/" + std::to_string(d) + ".dat").c_str()), nullptr);
    EXPECT_NE(FindAsset(("dat/img/option/normal/" + std::to_string(d) + ".dat").c_str()), nullptr);
  }
}

TEST(Manifest, EverySoundOfTheSoundTable) {
  for (const char* name :
       {"c_at",    "cjump",   "cdamage", "cdeath", "balloon", "cursor", "decide", "fly",     "kick",
        "e_shot",  "damage3", "nodam",   "zuru",   "frb",     "fr00b",  "boad",   "huttobi", "bdamage",
        "b_death", "time_ex", "fun",     "fr00",   "fr01",    "fr02",   "fr03",   "fr04",    "fr05",
        "fr06",    "fr07",    "fire01",  "fire02", "b_shot",  "btame",  "b2s",    "b2l",     "b2j",
        "b2k",     "b3s",     "b3z",     "b3c",    "don",     "adon",   "b6l",    "b6fs"}) {
    // Each name becomes dat/se/<name>.wav, so kick is looked up as dat/se/kick.wav, and the entry
    // must also be of the sound kind.
    const AssetEntry* e = FindAsset((std::string("dat/se/") + name + ".wav").c_str());
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->kind, AssetKind::Sound);
  }
}

TEST(Manifest, EveryMusicTrackWithItsLoopPoint) {
  struct Track {
    const char* path;
    int loopMs;
  };
  constexpr Track kTracks[] = {
      {"dat/bgm/ttl_0.ogg", 0},      {"dat/bgm/adv_0.ogg", 6857},   {"dat/bgm/adv_1.ogg", 0},
      {"dat/bgm/stg_0.ogg", 6159},   {"dat/bgm/stg_1.ogg", 14400},  {"dat/bgm/lmt_0.ogg", 0},
      {"dat/bgm/boss_0.ogg", 13935}, {"dat/bgm/boss_1.ogg", 16615}, {"dat/bgm/boss_2.ogg", 15037},
      {"dat/bgm/boss_3.ogg", 12979}, {"dat/bgm/boss_4.ogg", 0},     {"dat/bgm/boss_5.ogg", 0},
      {"dat/bgm/end_0.ogg", 16609},
  };
  int music = 0;
  // The comparison adds 1 for each music entry and 0 for every other.
  for (const AssetEntry& e : AssetManifest()) music += e.kind == AssetKind::Music;
  // Equal counts, the lookups below and the first test's ban on duplicates together leave the
  // manifest with exactly these 13 tracks, so an extra or a missing track fails.
  EXPECT_EQ(music, int(std::size(kTracks)));
  for (const Track& t : kTracks) {
    const AssetEntry* e = FindAsset(t.path);
    ASSERT_NE(e, nullptr) << t.path;
    // Compared exactly in milliseconds, so a loop point off by 1 ms fails.
    EXPECT_EQ(e->loopMs, t.loopMs) << t.path;
  }
}

}  // namespace
