// The start option's text: which starts it reads, and that it rejects everything else.
#include <gtest/gtest.h>

#include <string>

#include "shell/start_point.h"

namespace {

TEST(StartPoint, ReadsStagesBossAreasAndStoryParts) {
  struct Case {
    const char* text;
    StartPoint::Kind kind;
    int stage, part;
  };
  // Stage and boss texts carry only a stage number, so their part is expected to stay 0; only
  // "story:S:P" fills both stage and part.
  const Case cases[] = {
      {"stage:1", StartPoint::kStage, 1, 0},   {"stage:6", StartPoint::kStage, 6, 0},
      {"boss:3", StartPoint::kBoss, 3, 0},     {"story:1:1", StartPoint::kStory, 1, 1},
      {"story:6:4", StartPoint::kStory, 6, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    StartPoint p;
    // An ASSERT inside the loop ends the whole test at the first rejected text, so the field
    // checks never read a StartPoint the parser gave up on.
    ASSERT_TRUE(ParseStartPoint(c.text, &p));
    EXPECT_EQ(p.kind, c.kind);
    EXPECT_EQ(p.stage, c.stage);
    EXPECT_EQ(p.part, c.part);
  }
}

TEST(StartPoint, StoryPartsAreThoseWithAScript) {
  // Part 1 opens stage 1 only; parts 2 and 3 come with every stage; part 4 is the ending after stage 5
  // (the short one) or stage 6.
  const char* const rows[6] = {"1110", "0110", "0110", "0110", "0111", "0111"};  // parts 1-4 of stages 1-6
  for (int stage = 1; stage <= 6; ++stage) {
    for (int part = 1; part <= 4; ++part) {
      const std::string text = "story:" + std::to_string(stage) + ":" + std::to_string(part);
      SCOPED_TRACE(text);
      // For stage 5, rows[4] is "0111": part 1 has no script, and part 4, the ending, has one.
      const bool has = rows[stage - 1][part - 1] == '1';
      EXPECT_EQ(StoryPartHasScript(stage, part), has);
      StartPoint p;
      std::string why;
      // The parser must agree with StoryPartHasScript. A part without a script is refused with a
      // message naming the stage and part, and the fresh StartPoint keeps its default kind,
      // kSplash.
      EXPECT_EQ(ParseStartPoint(text.c_str(), &p, &why), has);
      if (has) {
        EXPECT_EQ(why, "");
        EXPECT_EQ(p.stage, stage);
        EXPECT_EQ(p.part, part);
      } else {
        EXPECT_NE(why.find("stage " + std::to_string(stage) + "'s story has no part " + std::to_string(part)),
                  std::string::npos)
            << why;
        EXPECT_EQ(p.kind, StartPoint::kSplash);
      }
    }
  }
}

TEST(StartPoint, RejectsAnythingElseAndKeepsThePreviousValue) {
  // Zero and out-of-range numbers, trailing characters, a space, an explicit sign, wrong case,
  // missing or extra fields, a number too large for int and an unknown word must all be refused.
  for (const char* text : {"", "stage", "stage:", "stage:0", "stage:7", "stage:1x", "stage: 1", "stage:+1",
                           "boss:-1", "boss:12", "Boss:1", "story:1", "story:1:", "story:1:5", "story:0:1",
                           "story:1:1:1", "stage:99999999999999999999", "title"}) {
    SCOPED_TRACE(text);
    StartPoint p;
    // p is preset to boss 2 so that a StartPoint left untouched can be told apart from one reset
    // to its default.
    p.kind = StartPoint::kBoss;
    p.stage = 2;
    std::string why;
    EXPECT_FALSE(ParseStartPoint(text, &p, &why));
    EXPECT_NE(why.find("stage:S, boss:S"), std::string::npos) << why;
    EXPECT_EQ(p.kind, StartPoint::kBoss);
    EXPECT_EQ(p.stage, 2);
  }
  StartPoint p;
  // A null text is refused, and the call needs no message argument.
  EXPECT_FALSE(ParseStartPoint(nullptr, &p));
}

}  // namespace
