// The start-up question is asked once: its answer is kept in the player's settings and used by later
// starts, and --window / --fullscreen decide a single run without touching it.
#include <gtest/gtest.h>

#include "core/player_settings.h"
#include "shell/start_screen.h"
#include "support/headless.h"

namespace {

using testing_support::TempDataDir;

int Asked;
int Answer;
int Ask() {
  ++Asked;
  return Answer;
}

class StartScreen : public ::testing::Test {
 protected:
  TempDataDir data{"start-screen"};
  void SetUp() override {
    testing_support::StartHeadlessMedia(data);
    ResetPlayerSettings();
    Asked = 0;
  }
  void TearDown() override {
    ResetPlayerSettings();
    MediaEnd();
  }
  // A later start of the game: the settings read afresh from the file.
  bool NextStart(GameOptions::Screen choice) {
    ResetPlayerSettings();
    LoadPlayerSettings();
    return StartsWindowed(choice, Ask);
  }
};

TEST_F(StartScreen, TheFirstAnswerIsKeptAndLaterStartsDoNotAsk) {
  for (int answer : {0, 1}) {
    SCOPED_TRACE(answer);
    std::filesystem::remove(data.path() / "settings.ini");
    Asked = 0;
    Answer = answer;
    EXPECT_EQ(NextStart(GameOptions::kAsk), answer == 0);
    EXPECT_EQ(Asked, 1);
    EXPECT_NE(data.Read("settings.ini").find(answer ? "fullscreen = yes" : "fullscreen = no"),
              std::string::npos);
    Answer = 1 - answer;  // a second question would be answered the other way
    EXPECT_EQ(NextStart(GameOptions::kAsk), answer == 0);
    EXPECT_EQ(NextStart(GameOptions::kAsk), answer == 0);
    EXPECT_EQ(Asked, 1);
  }
}

TEST_F(StartScreen, TheCommandLineDecidesOneRunAndLeavesTheKeptAnswer) {
  data.Write("settings.ini", "fullscreen = yes\n");
  EXPECT_TRUE(NextStart(GameOptions::kWindow));
  EXPECT_FALSE(NextStart(GameOptions::kFullScreen));
  EXPECT_FALSE(NextStart(GameOptions::kAsk));
  EXPECT_EQ(Asked, 0);
  EXPECT_EQ(data.Read("settings.ini"), "fullscreen = yes\n");  // never written over
}

TEST_F(StartScreen, NoAnswerPlaysInAWindowAndAsksAgainNextTime) {
  Answer = -1;  // no box could be shown
  EXPECT_TRUE(NextStart(GameOptions::kAsk));
  EXPECT_FALSE(data.Exists("settings.ini"));
  EXPECT_TRUE(NextStart(GameOptions::kAsk));
  EXPECT_EQ(Asked, 2);
}

}  // namespace
