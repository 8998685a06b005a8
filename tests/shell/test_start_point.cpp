// The start option's text: which starts it reads, and that it rejects everything else.
#include <gtest/gtest.h>

#include "shell/start_point.h"

namespace {

TEST(StartPoint, ReadsStagesBossAreasAndStoryParts) {
  struct Case {
    const char* text;
    StartPoint::Kind kind;
    int stage, part;
  };
  const Case cases[] = {
      {"stage:1", StartPoint::kStage, 1, 0},   {"stage:6", StartPoint::kStage, 6, 0},
      {"boss:3", StartPoint::kBoss, 3, 0},     {"story:1:1", StartPoint::kStory, 1, 1},
      {"story:6:4", StartPoint::kStory, 6, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    StartPoint p;
    ASSERT_TRUE(ParseStartPoint(c.text, &p));
    EXPECT_EQ(p.kind, c.kind);
    EXPECT_EQ(p.stage, c.stage);
    EXPECT_EQ(p.part, c.part);
  }
}

TEST(StartPoint, RejectsAnythingElseAndKeepsThePreviousValue) {
  for (const char* text : {"", "stage", "stage:", "stage:0", "stage:7", "stage:1x", "stage: 1", "stage:+1",
                           "boss:-1", "boss:12", "Boss:1", "story:1", "story:1:", "story:1:5", "story:0:1",
                           "story:1:1:1", "stage:99999999999999999999", "title"}) {
    SCOPED_TRACE(text);
    StartPoint p;
    p.kind = StartPoint::kBoss;
    p.stage = 2;
    EXPECT_FALSE(ParseStartPoint(text, &p));
    EXPECT_EQ(p.kind, StartPoint::kBoss);
    EXPECT_EQ(p.stage, 2);
  }
  StartPoint p;
  EXPECT_FALSE(ParseStartPoint(nullptr, &p));
}

}  // namespace
