// Test support: file permissions that hold even when the tests run as root. Root may read a file of
// mode 000 and write into a read-only folder, so tests that need a refusing disk run the code under
// test as "nobody" when they are root: in process with that user's effective rights, or a runner
// started through setpriv, with the data tree handed to that user first.
#pragma once
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace testing_support {

constexpr uid_t kNobody = 65534;

inline bool RunningAsRoot() { return geteuid() == 0; }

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

// Runs `body` without root's rights and returns its result, or -1 when the rights could not be given
// up. It runs in this process (a forked child could hang on a lock held by another thread of it): as
// root, the effective user and groups become "nobody" for the call and are given back after it.
inline int RunWithoutRoot(const std::function<int()>& body) {
  if (!RunningAsRoot()) return body();
  gid_t groups[256];
  const int groupCount = getgroups(256, groups);
  if (groupCount < 0 || setgroups(0, nullptr) != 0) return -1;
  int result = -1;
  if (setegid(kNobody) == 0) {
    if (seteuid(kNobody) == 0) {
      result = body();
      if (seteuid(0) != 0) std::abort();  // a test run left without its rights cannot go on
    }
    if (setegid(0) != 0) std::abort();
  }
  if (setgroups(static_cast<size_t>(groupCount), groups) != 0) std::abort();
  return result;
}

}  // namespace testing_support
