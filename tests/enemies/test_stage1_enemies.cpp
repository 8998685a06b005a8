// The stage 1 placement list as shipped: it reads cleanly and every entry names a real slot, motion,
// image and ice response, on an empty cell of the stage 1 map.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "enemies/placements.h"

namespace {

// Whole file as bytes, or an empty string if it can't be opened, which the assertion below
// catches.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Bytes {
  std::string text;
  size_t at = 0;
};

// Same byte source as the reader tests: 255 once the text is used up.
int Next(void* context) {
  auto* b = static_cast<Bytes*>(context);
  return b->at < b->text.size() ? static_cast<unsigned char>(b->text[b->at++]) : 255;
}

TEST(Stage1Enemies, EveryEntryIsUsableAndTheMixIsComplete) {
  Bytes bytes{ReadFile(std::string(POLARIM_SOURCE_DIR) + "/dat/enemy/e-st0-0.str")};
  ASSERT_FALSE(bytes.text.empty());
  std::vector<std::string> map;
  {
    std::string all = ReadFile(std::string(POLARIM_SOURCE_DIR) + "/dat/blockmat/b-st0-0.map");
    size_t start = 0;
    // Splits on line feeds; the piece after the last one is kept too, even when empty.
    for (size_t nl; (nl = all.find('\n', start)) != std::string::npos; start = nl + 1) {
      map.push_back(all.substr(start, nl - start));
    }
    map.push_back(all.substr(start));
  }
  ResetEnemyPlacements();
  ReadEnemyPlacements(PlacementByteSource{Next, &bytes});

  std::set<int> slots, motions, responses;
  int entries = 0;
  for (const EnemyPlacement& p : EnemyPlacementTable) {
    // An entry still at its reset values was not reached by the file.
    if (p.slot == -1 && p.iceResponse == -1) continue;
    ++entries;
    EXPECT_TRUE(p.slot >= 0 && p.slot < 128) << entries;
    EXPECT_TRUE(slots.insert(p.slot).second) << "slot " << p.slot << " used twice";
    EXPECT_TRUE(p.motionKind >= 0 && p.motionKind <= 10) << p.slot;
    EXPECT_TRUE(p.imageSet >= 0 && p.imageSet <= 4) << p.slot;
    EXPECT_TRUE(p.iceResponse >= 0 && p.iceResponse <= 2) << p.slot;
    EXPECT_GT(p.hp, 0) << p.slot;
    EXPECT_GT(p.width, 0) << p.slot;
    EXPECT_GT(p.height, 0) << p.slot;
    motions.insert(p.motionKind);
    responses.insert(p.iceResponse);
    // x = column * 80 + 40, so dividing by 80 recovers the entry's cell.
    const int column = static_cast<int>(p.x) / 80;
    const int row = static_cast<int>(p.y) / 80;
    // Asserted rather than expected, since the indexing below would otherwise run past the map.
    ASSERT_LT(row, static_cast<int>(map.size())) << p.slot;
    ASSERT_LT(column, static_cast<int>(map[row].size())) << p.slot;
    const char cell = map[row][column];
    // '>' and '<' count as open cells alongside '.'.
    EXPECT_TRUE(cell == '.' || cell == '>' || cell == '<') << "slot " << p.slot << " inside '" << cell << "'";
  }
  EXPECT_GE(entries, 12);
  EXPECT_EQ(responses, (std::set<int>{0, 1, 2}));
  EXPECT_TRUE(motions.count(0) && motions.count(1)) << "walkers and hovers";
  EXPECT_TRUE(motions.count(5) || motions.count(7) || motions.count(10)) << "a shooter";
}

}  // namespace
