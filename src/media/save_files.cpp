// The save folder's upkeep: damaged saves set aside under a dated name, and temporary files that a
// killed process left behind.
#include "media/save_files.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "media/browser.h"
#include "media/media_internal.h"

namespace media_detail {
namespace {

constexpr size_t kPathMax = 1024;

bool IsPlainFile(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

bool Exists(const char* path) {
  struct stat info;
  return lstat(path, &info) == 0;
}

// A process id that no running process has (a process of another user still counts as running).
bool Gone(long pid) { return pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

void RemoveStaleTemporaries(const char* resolved) {
  char folder[kPathMax];
  std::snprintf(folder, sizeof folder, "%s", resolved);
  char* slash = std::strrchr(folder, '/');
  if (slash == nullptr) return;
  *slash = '\0';
  char prefix[kPathMax];
  const int prefixLength = std::snprintf(prefix, sizeof prefix, "%s.tmp", slash + 1);
  if (prefixLength <= 0 || prefixLength >= static_cast<int>(sizeof prefix)) return;
  DIR* dir = opendir(folder[0] != '\0' ? folder : "/");
  if (dir == nullptr) return;
  const long self = static_cast<long>(getpid());
  while (const dirent* entry = readdir(dir)) {
    if (std::strncmp(entry->d_name, prefix, static_cast<size_t>(prefixLength)) != 0) continue;
    const char* rest = entry->d_name + prefixLength;
    // "<name>.tmp" (the single name older versions used) or "<name>.tmp.<process id>" of a process that
    // has ended; a running process's file is its save in progress.
    bool stale = rest[0] == '\0';
    if (rest[0] == '.' && rest[1] >= '0' && rest[1] <= '9') {
      char* end = nullptr;
      const long pid = std::strtol(rest + 1, &end, 10);
      stale = *end == '\0' && pid != self && Gone(pid);
    }
    if (!stale) continue;
    char path[kPathMax * 2];
    std::snprintf(path, sizeof path, "%s/%s", folder, entry->d_name);
    std::remove(path);
  }
  closedir(dir);
}

}  // namespace media_detail

using namespace media_detail;

int SetAsideSaveFile(const char* path, char* asideName, size_t asideSize) {
  char resolved[kPathMax];
  if (!ResolveSavePath(path, resolved, sizeof resolved) || !IsPlainFile(resolved)) return -1;
  char date[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr ||
      std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &local) == 0) {
    std::snprintf(date, sizeof date, "%lld", static_cast<long long>(now));
  }
  char aside[kPathMax + 48];
  // Never over another set-aside file: a second one in the same second gets a number.
  for (int n = 1; n < 100; ++n) {
    if (n == 1) {
      std::snprintf(aside, sizeof aside, "%s.bad-%s", resolved, date);
    } else {
      std::snprintf(aside, sizeof aside, "%s.bad-%s-%d", resolved, date, n);
    }
    if (Exists(aside)) continue;
    if (std::rename(resolved, aside) != 0) return -1;
    SyncSaveFolder();
    if (asideName != nullptr && asideSize > 0) {
      const char* slash = std::strrchr(aside, '/');
      std::snprintf(asideName, asideSize, "%s", slash != nullptr ? slash + 1 : aside);
    }
    return 0;
  }
  return -1;
}

int RemoveSaveFile(const char* path) {
  char resolved[kPathMax];
  if (!ResolveSavePath(path, resolved, sizeof resolved)) return -1;
  if (std::remove(resolved) != 0) return errno == ENOENT ? 0 : -1;
  SyncSaveFolder();
  return 0;
}
