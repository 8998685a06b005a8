// Test support: the ways a file of the data tree can be broken on disk.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace testing_support {

enum class Breakage { Empty, CutShort, Garbage, VeryLarge, Folder, Unreadable };

struct BreakageName {
  Breakage breakage;
  const char* name;
};
inline constexpr BreakageName kBreakages[] = {
    {Breakage::Empty, "empty"},     {Breakage::CutShort, "cut short"},
    {Breakage::Garbage, "garbage"}, {Breakage::VeryLarge, "very large"},
    {Breakage::Folder, "a folder"}, {Breakage::Unreadable, "unreadable"},
};

inline void PrintTo(const BreakageName& b, std::ostream* os) { *os << b.name; }

// Whether the game finds the file at all: a folder or an unreadable file is a missing file.
inline bool ReadsAsMissing(Breakage b) { return b == Breakage::Folder || b == Breakage::Unreadable; }

// Breaks an existing file. A very large file keeps its contents and grows (sparse, so it costs no disk)
// to `largeBytes`; garbage is the same length of fixed pseudo-random bytes (at least 64).
inline void BreakFile(const std::filesystem::path& file, Breakage b,
                      uintmax_t largeBytes = uintmax_t{8} << 20) {
  namespace fs = std::filesystem;
  const uintmax_t size = fs::file_size(file);
  switch (b) {
    case Breakage::Empty:
      fs::resize_file(file, 0);
      break;
    case Breakage::CutShort:
      fs::resize_file(file, size / 2);
      break;
    case Breakage::Garbage: {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      uint32_t state = 2463534242u;
      for (uintmax_t i = 0; i < std::max<uintmax_t>(size, 64); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        out.put(static_cast<char>(state & 0xFF));
      }
      break;
    }
    case Breakage::VeryLarge:
      fs::resize_file(file, largeBytes);
      break;
    case Breakage::Folder:
      fs::remove(file);
      fs::create_directories(file / "inside");
      break;
    case Breakage::Unreadable:
      chmod(file.c_str(), 0);
      break;
  }
}

}  // namespace testing_support
