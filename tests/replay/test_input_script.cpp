/*
 * Checks the input-script parser: overlapping frame ranges and comments in a valid script, and the
 * refusal of each malformed line, naming its line number.
 */
#include <gtest/gtest.h>

#include "media/media.h"
#include "replay/input_script.h"

namespace {

TEST(InputScript, RangesAddUpAndCommentsAreIgnored) {
  InputScript s;
  std::string error;
  ASSERT_TRUE(ParseInputScript("# heading\n2 Z   # skip\n\n10-12 RIGHT PAD3\r\n11 UP\n", &s, &error))
      << error;
  unsigned char keys[256];
  int bits = 0;
  // Frame 11 is held by both the 10-12 line and the 11 line, so Right and Up are down together,
  // with PAD3 as pad bit 6.
  s.Held(11, keys, &bits);
  EXPECT_EQ(keys[kKeyRight], 1);
  EXPECT_EQ(keys[kKeyUp], 1);
  EXPECT_EQ(bits, 1 << 6);
  // Frame 13 is one past the range's end.
  s.Held(13, keys, &bits);
  EXPECT_EQ(keys[kKeyRight], 0);
  EXPECT_EQ(bits, 0);
  s.Held(2, keys, &bits);
  EXPECT_EQ(keys[kKeyZ], 1);
}

TEST(InputScript, BadLinesNameTheirLineNumber) {
  const char* bad[] = {"1 Z\nx UP\n", "1 Z\n3-1 UP\n", "1 Z\n4 JUMP\n",
                       "1 Z\n4\n",    "1 Z\n-4 UP\n",  "1 Z\n4- UP\n"};
  for (const char* text : bad) {
    InputScript s;
    std::string error;
    EXPECT_FALSE(ParseInputScript(text, &s, &error)) << text;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
}

}  // namespace
