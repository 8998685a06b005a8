// Test support: file permissions that hold even when the tests run as root. Root may read a file of
// mode 000 and write into a read-only folder, so tests that need a refusing disk run the code under
// test as "nobody" when they are root: a forked child drops its rights, the runner is started through
// setpriv, and the data tree is handed to that user first.
#pragma once
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace testing_support {

constexpr uid_t kNobody = 65534;

inline bool RunningAsRoot() { return geteuid() == 0; }

// In a forked child: gives up root's rights over files. False if it could not.
inline bool DropRootInChild() {
  if (!RunningAsRoot()) return true;
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// The command prefix that starts a program without root's rights ("" when not root).
inline std::string UnprivilegedCommandPrefix() {
  return RunningAsRoot() ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

// Hands a tree to the user the code under test runs as (nothing to do when not root).
inline void HandTreeToTestUser(const std::filesystem::path& root) {
  if (!RunningAsRoot()) return;
  lchown(root.c_str(), kNobody, kNobody);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    lchown(entry.path().c_str(), kNobody, kNobody);
  }
}

// Runs `body` in a forked child without root's rights and returns its result (0..255), or -1 when the
// child could not run it. The child touches only files: it leaves at once, without running exit handlers.
inline int RunWithoutRoot(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(DropRootInChild() ? body() : 255);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

}  // namespace testing_support
