// Game paths ("dat/...") mapped onto the data folder, the byte and line readers, and safe replacement
// of the files the game writes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "media/browser.h"
#include "media/media_internal.h"
#include "media/media_testing.h"
#include "media/save_files.h"

namespace media_detail {
namespace {

constexpr int kMaxFiles = 32;
constexpr size_t kPathMax = 1024;
constexpr off_t kMaxWholeFileBytes = off_t{64} << 20;

FILE* openFiles[kMaxFiles];
WriteStepHook writeStepHook;

// A step of a data-file write that the test hook may refuse, as a failing disk would.
bool Refused(WriteStep step, const char* path) {
  if (writeStepHook == nullptr || writeStepHook(step, path) == 0) return false;
  errno = EIO;
  return true;
}

#ifndef POLARIM_INSTALLED_DATA_FROM_BIN
#define POLARIM_INSTALLED_DATA_FROM_BIN "../share/polarim"
#endif
#ifndef POLARIM_INSTALLED_DATA
#define POLARIM_INSTALLED_DATA "/usr/local/share/polarim"
#endif

// Where the data tree may be when none is configured: beside the executable (a build), then where an
// installation keeps it, found from the executable first so that a moved or unpacked installation
// still finds its own data, then under the install prefix.
struct DataSearch {
  char folders[3][kPathMax];
  int count = 0;
  int chosen = 0;
};

bool IsFolder(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

const DataSearch& SearchDataFolders() {
  static DataSearch search;
  if (search.count == 0) {
    char* base = SDL_GetBasePath();
    const char* from = base != nullptr ? base : "./";
    std::snprintf(search.folders[0], kPathMax, "%sdat", from);
    std::snprintf(search.folders[1], kPathMax, "%s%s/dat", from, POLARIM_INSTALLED_DATA_FROM_BIN);
    std::snprintf(search.folders[2], kPathMax, "%s/dat", POLARIM_INSTALLED_DATA);
    SDL_free(base);
    search.count = 3;
    for (int i = 0; i < search.count; ++i) {
      if (IsFolder(search.folders[i])) {
        search.chosen = i;
        break;
      }
    }
  }
  return search;
}

const char* DataDir() {
  if (Config().dataDir != nullptr) return Config().dataDir;
  const DataSearch& search = SearchDataFolders();
  return search.folders[search.chosen];
}

// The save folder: the configured one, or the data folder.
const char* SaveDir() { return Config().saveDir != nullptr ? Config().saveDir : DataDir(); }

bool Exists(const char* path) {
  struct stat info;
  return stat(path, &info) == 0;
}

// The folder of the chosen language below dat/ ("lang/en"), empty for the game's own language.
char languageFolder[16] = "";

// The language's own copy of a data file, when it has one.
bool ResolveLanguagePath(const char* gamePath, char* out, size_t outSize) {
  if (languageFolder[0] == '\0' || gamePath == nullptr) return false;
  if (std::strncmp(gamePath, "dat/", 4) != 0 && std::strncmp(gamePath, "dat\\", 4) != 0) return false;
  char localized[kPathMax];
  const int n = std::snprintf(localized, sizeof localized, "dat/%s/%s", languageFolder, gamePath + 4);
  if (n < 0 || static_cast<size_t>(n) >= sizeof localized) return false;
  struct stat info;
  return ResolveDataPath(localized, out, outSize) && stat(out, &info) == 0 && S_ISREG(info.st_mode);
}

// A file the game has saved is read from the save folder; everything else from the data tree, the
// chosen language's copy first.
bool ResolveReadPath(const char* gamePath, char* out, size_t outSize) {
  if (Config().saveDir != nullptr && ResolveSavePath(gamePath, out, outSize) && Exists(out)) return true;
  if (ResolveLanguagePath(gamePath, out, outSize)) return true;
  return ResolveDataPath(gamePath, out, outSize);
}

FILE* FindFile(int handle) {
  if (handle < 1 || handle > kMaxFiles) return nullptr;
  return openFiles[handle - 1];
}

// Creates every missing folder on the way to `path` (a resolved file path).
bool MakeParentFolders(const char* path) {
  char buffer[kPathMax];
  std::snprintf(buffer, sizeof buffer, "%s", path);
  for (char* p = buffer + 1; *p != '\0'; ++p) {
    if (*p != '/') continue;
    *p = '\0';
    if (mkdir(buffer, 0755) != 0 && errno != EEXIST) return false;
    *p = '/';
  }
  return true;
}

// Makes a completed rename durable, so a power cut after it does not bring the old file back.
void SyncFolderOf(const char* path) {
  char folder[kPathMax];
  std::snprintf(folder, sizeof folder, "%s", path);
  char* slash = std::strrchr(folder, '/');
  if (slash == nullptr) return;
  *slash = '\0';
  const int fd = open(folder[0] != '\0' ? folder : "/", O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool ReadWholeFile(const char* gamePath, std::vector<uint8_t>& out) {
  char path[kPathMax];
  if (!ResolveReadPath(gamePath, path, sizeof path)) return false;
  FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  // Only a plain file of a sensible size is read: a folder standing in its place reports a size of its
  // own, and a huge file is no asset of ours. Either is a file that cannot be read.
  struct stat info;
  bool ok = fstat(fileno(f), &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
            info.st_size <= kMaxWholeFileBytes;
  if (ok) {
    out.resize(static_cast<size_t>(info.st_size));
    ok = out.empty() || std::fread(out.data(), 1, out.size(), f) == out.size();
    ok = ok && std::fgetc(f) == EOF;  // grown while being read
  }
  std::fclose(f);
  if (!ok) out.clear();
  return ok;
}

void ShutdownFiles() {
  for (FILE*& f : openFiles) {
    if (f != nullptr) std::fclose(f);
    f = nullptr;
  }
}

}  // namespace media_detail

using namespace media_detail;

namespace {

// Maps a game path onto `folder`; false for anything but a plain path below dat/.
bool ResolveBelow(const char* folder, const char* path, char* out, size_t outSize) {
  if (path == nullptr || out == nullptr || outSize == 0) return false;
  char rest[kPathMax];
  // Windows-style separators are accepted and turned round.
  size_t n = 0;
  for (; path[n] != '\0'; ++n) {
    if (n + 1 >= sizeof rest) return false;
    rest[n] = path[n] == '\\' ? '/' : path[n];
  }
  rest[n] = '\0';
  if (std::strncmp(rest, "dat/", 4) != 0 || rest[4] == '\0') return false;
  // Only plain names below the data folder: no "..", no "." and no empty components.
  const char* component = rest + 4;
  for (;;) {
    const char* end = std::strchr(component, '/');
    const size_t length = end != nullptr ? static_cast<size_t>(end - component) : std::strlen(component);
    if (length == 0 || (length == 1 && component[0] == '.') ||
        (length == 2 && component[0] == '.' && component[1] == '.'))
      return false;
    if (end == nullptr) break;
    component = end + 1;
  }
  const int written = std::snprintf(out, outSize, "%s/%s", folder, rest + 4);
  return written >= 0 && static_cast<size_t>(written) < outSize;
}

}  // namespace

bool ResolveDataPath(const char* path, char* out, size_t outSize) {
  return ResolveBelow(DataDir(), path, out, outSize);
}

bool ResolveSavePath(const char* path, char* out, size_t outSize) {
  return ResolveBelow(SaveDir(), path, out, outSize);
}

bool UserSaveFolder(char* out, size_t outSize) {
  if (out == nullptr || outSize == 0) return false;
  char* folder = SDL_GetPrefPath("", "polarim");
  if (folder == nullptr) {
    std::snprintf(out, outSize, "%s", SDL_GetError());
    return false;
  }
  const size_t length = std::strlen(folder);
  const bool fits = length < outSize;
  if (fits) {
    std::snprintf(out, outSize, "%s", folder);
    if (length > 1 && out[length - 1] == '/') out[length - 1] = '\0';
  } else {
    std::snprintf(out, outSize, "its path is too long");
  }
  SDL_free(folder);
  return fits;
}

int CopyDefaultToSaves(const char* path) {
  char saved[kPathMax];
  if (!ResolveSavePath(path, saved, sizeof saved)) return -1;
  if (Exists(saved)) return 0;
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return -1;
  return WriteDataFile(path, bytes.data(), bytes.size());
}

const char* DataFolder() { return DataDir(); }

void SetLanguageFolder(const char* code) {
  languageFolder[0] = '\0';
  if (code == nullptr || code[0] == '\0') return;
  // Only a short plain name: it becomes part of every data path.
  for (const char* c = code; *c != '\0'; ++c) {
    if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || *c == '_' || *c == '-')) return;
    if (c - code >= 8) return;
  }
  std::snprintf(languageFolder, sizeof languageFolder, "lang/%s", code);
}

void DescribeDataSearch(char* out, size_t outSize) {
  if (out == nullptr || outSize == 0) return;
  out[0] = '\0';
  if (Config().dataDir != nullptr) {
    std::snprintf(out, outSize, "%s", Config().dataDir);
    return;
  }
  const DataSearch& search = SearchDataFolders();
  size_t used = 0;
  for (int i = 0; i < search.count && used < outSize; ++i) {
    const int n = std::snprintf(out + used, outSize - used, "%s%s", i > 0 ? "\n" : "", search.folders[i]);
    if (n < 0) break;
    used += static_cast<size_t>(n);
  }
}

bool DataFileExists(const char* path) {
  char resolved[kPathMax];
  struct stat info;
  return ResolveDataPath(path, resolved, sizeof resolved) && stat(resolved, &info) == 0 &&
         S_ISREG(info.st_mode);
}

namespace {

int OpenResolved(const char* resolved) {
  for (int i = 0; i < kMaxFiles; ++i) {
    if (openFiles[i] != nullptr) continue;
    FILE* f = std::fopen(resolved, "rb");
    if (f == nullptr) return 0;
    struct stat info;
    if (fstat(fileno(f), &info) != 0 || !S_ISREG(info.st_mode)) {
      std::fclose(f);
      return 0;
    }
    openFiles[i] = f;
    return i + 1;
  }
  return 0;
}

}  // namespace

int FileOpen(const char* path, int) {
  char resolved[kPathMax];
  if (!ResolveReadPath(path, resolved, sizeof resolved)) return 0;
  return OpenResolved(resolved);
}

int FileOpenShipped(const char* path) {
  char resolved[kPathMax];
  if (Config().saveDir == nullptr || !ResolveDataPath(path, resolved, sizeof resolved)) return 0;
  char saved[kPathMax];
  if (ResolveSavePath(path, saved, sizeof saved) && std::strcmp(saved, resolved) == 0) return 0;
  return OpenResolved(resolved);
}

int FileGetc(int handle) {
  FILE* f = FindFile(handle);
  if (f == nullptr) return -1;
  const int c = std::fgetc(f);
  return c == EOF ? 255 : c;
}

int FileGets(char* buffer, int size, int handle) {
  FILE* f = FindFile(handle);
  if (f == nullptr || buffer == nullptr || size <= 0) return -1;
  int c = std::fgetc(f);
  if (c == EOF) {
    buffer[0] = '\0';
    return -1;
  }
  int length = 0;
  for (; c != EOF && c != '\n'; c = std::fgetc(f)) {
    // The part of an over-long line that does not fit is dropped, so the next call reads the next line.
    if (length < size - 1) buffer[length++] = static_cast<char>(c);
  }
  if (length > 0 && buffer[length - 1] == '\r') --length;
  buffer[length] = '\0';
  return length;
}

int FileEof(int handle) {
  FILE* f = FindFile(handle);
  if (f == nullptr) return 1;
  const int c = std::fgetc(f);
  if (c == EOF) return 1;
  std::ungetc(c, f);
  return 0;
}

int FileClose(int handle) {
  FILE* f = FindFile(handle);
  if (f == nullptr) return -1;
  std::fclose(f);
  openFiles[handle - 1] = nullptr;
  return 0;
}

void SetWriteStepHook(WriteStepHook hook) { writeStepHook = hook; }

namespace {

// Writes the temporary file whole and makes it durable; false (errno set) on any failure.
bool WriteTemporary(const char* path, const char* temporary, const void* bytes, size_t length) {
  if (Refused(WriteStep::Create, path)) return false;
  FILE* f = std::fopen(temporary, "wb");
  if (f == nullptr) return false;
  bool ok = true;
  int error = 0;
  const auto fail = [&](int cause) {
    if (ok) error = cause;
    ok = false;
  };
  if (Refused(WriteStep::Write, path)) {
    std::fwrite(bytes, 1, length / 2, f);  // a disk that fills up part way
    fail(EIO);
  } else if (length > 0 && std::fwrite(bytes, 1, length, f) != length) {
    fail(errno);
  }
  if (std::fflush(f) != 0) fail(errno);
  if (ok && (Refused(WriteStep::Sync, path) || fsync(fileno(f)) != 0)) fail(errno);
  if (std::fclose(f) != 0) fail(errno);
  errno = error;
  return ok;
}

}  // namespace

int WriteDataFile(const char* path, const void* bytes, size_t length) {
  char resolved[kPathMax];
  char temporary[kPathMax + 24];
  if (!ResolveSavePath(path, resolved, sizeof resolved)) return -1;
  if (bytes == nullptr && length > 0) return -1;
  std::snprintf(temporary, sizeof temporary, "%s.tmp.%ld", resolved, static_cast<long>(getpid()));
  RemoveStaleTemporaries(resolved);
  errno = 0;
  bool ok = MakeParentFolders(resolved) && WriteTemporary(path, temporary, bytes, length);
  // The old file is only replaced by a complete new one.
  ok = ok && !Refused(WriteStep::Rename, path) && std::rename(temporary, resolved) == 0;
  if (!ok) {
    const int error = errno;
    std::remove(temporary);
    // Play goes on with what it holds in memory; the player is told the file was not saved.
    std::fprintf(stderr, "polarim: could not save %s: %s\n", path,
                 error != 0 ? std::strerror(error) : "failed");
    return -1;
  }
  if (writeStepHook != nullptr) writeStepHook(WriteStep::Done, resolved);
  SyncFolderOf(resolved);
  SyncSaveFolder();
  return 0;
}
