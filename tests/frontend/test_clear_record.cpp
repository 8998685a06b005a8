// A clear is saved in the unlock list at the goal and in the ranking a frame later. A game ended at any
// step of those saves (a child process ended by the write hook) leaves the clear in both files after
// the next start, or in neither.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "core/scene.h"
#include "core/stage_run.h"
#include "frontend/clear_record.h"
#include "frontend/ranking.h"
#include "frontend/stage_select.h"
#include "media/media_testing.h"
#include "support/child_process.h"
#include "support/headless.h"

namespace {

using testing_support::TempDataDir;

const std::string kUnlocksBefore = "/1,2,3,4,5,6\r\n1,0,0,0,0,0\r\n";
const std::string kUnlocksAfter = "/1,2,3,4,5,6\r\n1,0,1,0,0,0\r\n";
const std::string kRow = "40,50,60,70,80,90,100,110,120,130\r\n";
const std::string kRankBefore = kRow + kRow + kRow + kRow + kRow + kRow;
const std::string kRankAfter = kRow + kRow + "40,50,55,60,70,80,90,100,110,120\r\n" + kRow + kRow + kRow;

// The step a save is ended at: before a file's write begins, or once it is complete.
struct EndAt {
  const char* name;
  const char* file;
  WriteStep step;
  bool clearSaved;  // after the next start
};

const char* EndFile;
WriteStep EndStep;

int EndTheGame(WriteStep step, const char* path) {
  if (step == EndStep && std::string(path).find(EndFile) != std::string::npos) _exit(0);
  return 0;
}

// What the goal and the clear sequence's first frame save, in their order.
void SaveAClear() {
  StageRun.StageIndex = 2;
  StageRun.ClearTime = 55;
  SceneTimer = 0;
  UnlockFlags[2] = 1;
  RecordPendingClear();
  SaveUnlocks();
  InsertClearTime(2);
  SaveRanking();
  FinishClearRecord();
}

TEST(ClearRecord, AGameEndedBetweenTheTwoSavesKeepsTheClearInBothFilesOrNeither) {
  const EndAt cases[] = {
      {"before the record", "clear.pending", WriteStep::Create, false},
      {"record written", "clear.pending", WriteStep::Done, true},
      {"before the unlock list", "select.lst", WriteStep::Create, true},
      {"unlock list written", "select.lst", WriteStep::Done, true},
      {"before the ranking", "rank.lst", WriteStep::Create, true},
      {"ranking written", "rank.lst", WriteStep::Done, true},
      {"not ended", "", WriteStep::Done, true},
  };
  for (const EndAt& c : cases) {
    SCOPED_TRACE(c.name);
    TempDataDir data("clear-record");
    data.Write("list/select.lst", kUnlocksBefore);
    data.Write("list/rank.lst", kRankBefore);
    // Files only: the media layer is not started, so the child is forked from a process of one thread.
    testing_support::ConfigureHeadlessMedia(data.path().string());
    LoadUnlocks();
    LoadRanking();
    ASSERT_EQ(testing_support::ThreadsInProcess(), 1)
        << "forks only in a process of its own (as ctest runs it)";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      EndFile = c.file;
      EndStep = c.step;
      if (c.file[0] != '\0') SetWriteStepHook(EndTheGame);
      SaveAClear();
      _exit(0);
    }
    int status = 0;
    ASSERT_TRUE(testing_support::WaitForChild(child, &status)) << "the saving child did not end";

    // The next start finishes what the record holds, then reads both files.
    testing::internal::CaptureStderr();
    FinishPendingClear();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(data.Read("list/select.lst"), c.clearSaved ? kUnlocksAfter : kUnlocksBefore);
    EXPECT_EQ(data.Read("list/rank.lst"), c.clearSaved ? kRankAfter : kRankBefore);
    EXPECT_FALSE(data.Exists("list/clear.pending"));
  }
}

TEST(ClearRecord, ARecordThatDoesNotReadIsSetAsideAndTheFilesLeftAlone) {
  TempDataDir data("clear-record-junk");
  data.Write("list/select.lst", kUnlocksBefore);
  data.Write("list/rank.lst", kRankBefore);
  data.Write("list/clear.pending", kUnlocksAfter + "1,2,3\r\n");
  testing_support::StartHeadlessMedia(data);
  testing::internal::CaptureStderr();
  FinishPendingClear();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("list/clear.pending could not be read"),
            std::string::npos);
  EXPECT_EQ(data.Read("list/select.lst"), kUnlocksBefore);
  EXPECT_EQ(data.Read("list/rank.lst"), kRankBefore);
  EXPECT_FALSE(data.Exists("list/clear.pending"));
  MediaEnd();
}

}  // namespace
