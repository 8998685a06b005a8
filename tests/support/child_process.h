// Test support: child processes that cannot hang a test run.
//
// fork() copies only the thread that calls it: a lock another thread held at that moment (the
// allocator's, a mutex of the sound device's thread) stays locked in the child for ever, and a child
// that needs it sleeps until the run's time limit. Children that do more than leave at once are
// therefore forked from a process with no other thread, that is before the media layer (whose sound
// device runs a thread) is started, and a parent never waits for one without a deadline.
#pragma once
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace testing_support {

// The number of threads of this process (1 when nothing has started one), or -1 if unknown.
inline int ThreadsInProcess() {
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return -1;
  int count = 0;
  while (const dirent* entry = readdir(tasks)) count += entry->d_name[0] != '.';
  closedir(tasks);
  return count;
}

// Whether `child` has ended; fills `status` when it has. Never blocks.
inline bool ChildEnded(pid_t child, int* status) { return waitpid(child, status, WNOHANG) == child; }

// Waits for `child` to end, at most `seconds`. A child still running then is killed (and reaped) and
// the result is false; `status` holds how it ended when the result is true.
inline bool WaitForChild(pid_t child, int* status, int seconds = 120) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!ChildEnded(child, status)) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace testing_support
