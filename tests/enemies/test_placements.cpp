// The placement file reader: field separators, comments, short and long files.
#include <gtest/gtest.h>

#include <string>

#include "enemies/placements.h"

namespace {

// Test text plus the index of the next byte to hand out.
struct StringBytes {
  std::string text;
  size_t at = 0;
};

// Byte source for the reader: each byte goes through unsigned char so values above 127 stay
// positive, and 255 comes back once the text is used up, which the end-of-file tests below rely
// on.
int NextByte(void* context) {
  auto* s = static_cast<StringBytes*>(context);
  if (s->at >= s->text.size()) return 255;
  return static_cast<unsigned char>(s->text[s->at++]);
}

// Resets the table, then reads body behind two header lines that the reader skips, so body's first
// value is field 0 of entry 0.
void Read(const std::string& body) {
  ResetEnemyPlacements();
  StringBytes bytes{"slot,-,motion,image,-,col,row,hp,h,w,ice\nheader two\n" + body};
  ReadEnemyPlacements(PlacementByteSource{NextByte, &bytes});
}

const EnemyPlacement& P(int i) { return EnemyPlacementTable[i]; }

// The values a reset leaves in an entry that no field reached.
void ExpectEmpty(const EnemyPlacement& p) {
  EXPECT_EQ(p.slot, -1);
  EXPECT_EQ(p.motionKind, -1);
  EXPECT_EQ(p.imageSet, -1);
  EXPECT_EQ(p.hp, -1);
  EXPECT_EQ(p.iceResponse, -1);
  EXPECT_EQ(p.x, kNoPlacementPosition);
  EXPECT_EQ(p.y, kNoPlacementPosition);
}

// Column and row become centres of 80-px cells: x = 10 * 80 + 40 = 840, y = 5 * 80 + 40 = 440.
TEST(PlacementReader, ReadsEveryFieldOfAnEntry) {
  Read("3,9,1,2,9,10,5,20,48,40,1\n");
  EXPECT_EQ(P(0).slot, 3);
  EXPECT_EQ(P(0).unused1, 9);
  EXPECT_EQ(P(0).motionKind, 1);
  EXPECT_EQ(P(0).imageSet, 2);
  EXPECT_EQ(P(0).unused4, 9);
  EXPECT_EQ(P(0).x, 840.0);
  EXPECT_EQ(P(0).y, 440.0);
  EXPECT_EQ(P(0).hp, 20);
  EXPECT_EQ(P(0).height, 48.0);
  EXPECT_EQ(P(0).width, 40.0);
  EXPECT_EQ(P(0).iceResponse, 1);
  ExpectEmpty(P(1));
}

TEST(PlacementReader, SeparatorsAreInterchangeable) {
  // One entry over three lines, then two entries on one line.
  Read("1,0,0\n0,0,2,3\n20,40,40,0\n2,0,0,0,0,4,4,0,10,10,0,3,0,0,0,0,5,5,0,10,10,2\n");
  EXPECT_EQ(P(0).slot, 1);
  EXPECT_EQ(P(0).x, 200.0);
  EXPECT_EQ(P(0).y, 280.0);
  EXPECT_EQ(P(0).iceResponse, 0);
  EXPECT_EQ(P(1).slot, 2);
  EXPECT_EQ(P(2).slot, 3);
  EXPECT_EQ(P(2).iceResponse, 2);
}

// Fields read like atoi: leading spaces and a sign are taken, and digits stop at the first other
// byte (' 7x' is 7). An empty field, 'abc' or a lone '-' reads 0.
TEST(PlacementReader, EmptyAndNonNumericFieldsReadZero) {
  Read("5,,abc, 7x,-,1,1,+20,  -3,40,0\n");
  EXPECT_EQ(P(0).unused1, 0);
  EXPECT_EQ(P(0).motionKind, 0);
  EXPECT_EQ(P(0).imageSet, 7);
  EXPECT_EQ(P(0).unused4, 0);
  EXPECT_EQ(P(0).hp, 20);
  EXPECT_EQ(P(0).height, -3.0);
}

// The second line feed ends an empty field, slot 0 of entry 1. The next line's eleven values then
// fill unused1 to iceResponse, so the width 40 lands in iceResponse, and its last value starts
// entry 2.
TEST(PlacementReader, BlankLineIsOneEmptyFieldAndShiftsTheRest) {
  Read("4,0,1,0,0,2,3,10,40,40,0\n\n5,0,1,0,0,2,3,10,40,40,0\n");
  EXPECT_EQ(P(0).slot, 4);
  EXPECT_EQ(P(1).slot, 0);  // the blank line
  EXPECT_EQ(P(1).unused1, 5);
  EXPECT_EQ(P(1).motionKind, 0);
  EXPECT_EQ(P(1).iceResponse, 40);
  EXPECT_EQ(P(2).slot, 0);  // the stray last field of the shifted line
  EXPECT_EQ(P(2).unused1, -1);
}

// A slash drops the field in progress and the rest of its line, line feed included, so the next
// line continues that same field. After '1,' field 3 is read as 2 from the next line. '12/34'
// loses field 2, which is then read as 8.
TEST(PlacementReader, CommentsSkipToTheNextLine) {
  Read(
      "// a comment line between entries\n"
      "6,0,1,/ a comment right after a comma\n"
      "2,0,3,4,9,40,40,0\n"
      "7,0,12/34 a slash inside a value\n"
      "8,0,0,1,1,0,10,10,0\n");
  EXPECT_EQ(P(0).slot, 6);
  EXPECT_EQ(P(0).motionKind, 1);
  EXPECT_EQ(P(0).imageSet, 2);
  EXPECT_EQ(P(0).x, 280.0);
  EXPECT_EQ(P(0).hp, 9);
  EXPECT_EQ(P(0).iceResponse, 0);
  EXPECT_EQ(P(1).slot, 7);
  EXPECT_EQ(P(1).unused1, 0);
  EXPECT_EQ(P(1).motionKind, 8);  // field 2 taken from the next line
  EXPECT_EQ(P(1).iceResponse, 0);
}

TEST(PlacementReader, CarriageReturnsBeforeLineFeedsAreHarmless) {
  Read("1,0,1,0,0,2,3,10,40,40,2\r\n2,0,1,0,0,2,3,10,40,40,1\r\n");
  EXPECT_EQ(P(0).iceResponse, 2);
  EXPECT_EQ(P(1).slot, 2);
  EXPECT_EQ(P(1).iceResponse, 1);
}

// With no final line feed the last field is never ended: width is stored, iceResponse keeps its
// reset value.
TEST(PlacementReader, EndOfFileLosesTheFieldBeingRead) {
  Read("1,0,1,0,0,2,3,10,40,40,0");  // no final line feed
  EXPECT_EQ(P(0).width, 40.0);
  EXPECT_EQ(P(0).iceResponse, -1);
}

// x and y are each set only when their own field ends: the comma ends column 7, giving x = 600,
// while the row field never ends.
TEST(PlacementReader, EntryEndingBeforeItsPositionHasNone) {
  Read("1,0,1,0,0,7");
  EXPECT_EQ(P(0).slot, 1);
  EXPECT_EQ(P(0).x, kNoPlacementPosition);
  EXPECT_EQ(P(0).y, kNoPlacementPosition);
  Read("1,0,1,0,0,7,");
  EXPECT_EQ(P(0).x, 600.0);
  EXPECT_EQ(P(0).y, kNoPlacementPosition);
}

TEST(PlacementReader, FileEndingInItsHeaderGivesNoEntries) {
  ResetEnemyPlacements();
  StringBytes bytes{"only one header line\n"};
  ReadEnemyPlacements(PlacementByteSource{NextByte, &bytes});
  ExpectEmpty(P(0));
}

TEST(PlacementReader, LongFieldIsCutAfterSixtyFourBytes) {
  // 64 digits form field 0 (held at the int range); the next byte starts field 1.
  Read(std::string(63, ' ') + "1" + "2,3,4,0,0,0,10,40,40,0\n");
  EXPECT_EQ(P(0).slot, 1);
  EXPECT_EQ(P(0).unused1, 2);
  EXPECT_EQ(P(0).motionKind, 3);
  // Seventy nines: the first 64 form field 0, held at INT_MAX, and the last six form field 1.
  Read(std::string(70, '9') + "\n");
  EXPECT_EQ(P(0).slot, 2147483647);
  EXPECT_EQ(P(0).unused1, 999999);
}

TEST(PlacementReader, OutOfRangeValuesAreStoredAsRead) {
  // Column -3 gives x = -3 * 80 + 40 = -200. Row 99999999 gives y = 7999999960, past the int
  // range.
  Read("999,0,77,-5,0,-3,99999999,-7,0,0,12\n");
  EXPECT_EQ(P(0).slot, 999);
  EXPECT_EQ(P(0).motionKind, 77);
  EXPECT_EQ(P(0).imageSet, -5);
  EXPECT_EQ(P(0).x, -200.0);
  EXPECT_EQ(P(0).y, 99999999.0 * 80 + 40);
  EXPECT_EQ(P(0).iceResponse, 12);
}

TEST(PlacementReader, EntriesAfterThe512thAreIgnored) {
  std::string body;
  // Slots cycle through 0..127. Entry 511, the last index checked, must still hold a whole line.
  for (int i = 0; i < 520; ++i) body += std::to_string(i % 128) + ",0,1,0,0,2,3,10,40,40,0\n";
  Read(body);
  EXPECT_EQ(P(0).slot, 0);
  EXPECT_EQ(P(511).slot, 511 % 128);
  EXPECT_EQ(P(511).iceResponse, 0);
}

}  // namespace

namespace {

TEST(PlacementReader, MissingFileLeavesTheTableEmpty) {
  ResetEnemyPlacements();
  // A path with no file behind it; the table keeps its reset values at both ends.
  LoadEnemyPlacementsFrom("dat/enemy/e-st9-9.str");
  ExpectEmpty(EnemyPlacementTable[0]);
  ExpectEmpty(EnemyPlacementTable[511]);
}

}  // namespace
