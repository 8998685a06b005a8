/*
 * Helpers shared by the media tests: a per-process temporary data folder removed at exit, a
 * once-only headless start of the media layer, file access under that folder, back-buffer readback
 * and comparison, and a PNG encoder for image fixtures. Every file helper resolves its path
 * through TestDataDir, which creates the folder on first use. EncodePng writes stored deflate
 * blocks, so it needs no compression library.
 */
#include "media_fixture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "media/media.h"
#include "support/headless.h"

namespace {

// The error_code overload keeps a failed removal from throwing while the program exits.
void RemoveDataDir() {
  std::error_code ignored;
  std::filesystem::remove_all(TestDataDir(), ignored);
}

}  // namespace

const std::string& TestDataDir() {
  // Never destroyed: the folder is removed at exit, after static objects are gone.
  static const std::string& dir = *new std::string([] {
    std::string pattern = (std::filesystem::temp_directory_path() / "polarim-media-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place; on failure the name is empty and no removal is
    // registered.
    if (mkdtemp(pattern.data()) == nullptr) return std::string();
    std::atexit(RemoveDataDir);
    return pattern;
  }());
  return dir;
}

void ConfigureTestMedia() { testing_support::ConfigureHeadlessMedia(TestDataDir()); }

bool StartTestMedia() {
  // Initialised once per process: a failed start is not retried, and every later call returns the
  // first answer.
  static int result = [] {
    ConfigureTestMedia();
    return MediaInit();
  }();
  return result == 0;
}

void WriteTestFile(const std::string& relative, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path path = std::filesystem::path(TestDataDir()) / relative;
  std::filesystem::create_directories(path.parent_path());
  // Opening for output truncates, so an existing file is replaced whole.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadTestFile(const std::string& relative) {
  std::ifstream in(std::filesystem::path(TestDataDir()) / relative, std::ios::binary);
  // A missing file reads as an empty vector.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t BackBufferPixel(int x, int y) {
  uint32_t pixel = 0;
  // The pixel stays 0 if the readback fails, with the failure recorded on the current test.
  EXPECT_EQ(ReadBackBufferPixels(x, y, 1, 1, &pixel), 0);
  return pixel;
}

std::vector<uint32_t> BackBufferPicture() {
  std::vector<uint32_t> pixels(size_t{800} * 600);
  EXPECT_EQ(ReadBackBufferPixels(0, 0, 800, 600, pixels.data()), 0);
  return pixels;
}

void ResetDrawStates() {
  SetBlendMode(kBlendNone, 0);
  SetDrawTint(255, 255, 255);
  SetFilterMode(0);
}

int MostLevels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int most = 0;
  // Compares red, green and blue only, so alpha is ignored, and stops at the shorter picture;
  // 0xFF102030 against 0xFF0F2535 differs by 1, 5 and 5, giving 5.
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    for (int shift : {16, 8, 0})
      most = std::max(
          most, std::abs(static_cast<int>(a[i] >> shift & 255) - static_cast<int>(b[i] >> shift & 255)));
  return most;
}

namespace {

uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    // A bitwise CRC-32 without a table: 0u - (crc & 1u) is all ones when the low bit is set, so
    // the constant is XORed in only then.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutBig32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  // The length counts only the data, while the CRC covers the four type bytes and the data.
  PutBig32(out, Crc32(body.data(), body.size()));
}

}  // namespace

std::vector<uint8_t> EncodePng(int w, int h, const std::vector<uint32_t>& argb) {
  std::vector<uint8_t> raw;  // filter byte 0, then RGBA per row
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = argb[static_cast<size_t>(y * w + x)];
      raw.insert(raw.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                             static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)});
    }
  }
  std::vector<uint8_t> zlib = {0x78, 0x01};
  // A stored block holds at most 65535 bytes, and at == 0 forces one block even for empty data;
  // 70000 raw bytes give blocks of 65535 and 4465, with only the last flagged final.
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    zlib.push_back(at + n >= raw.size() ? 1 : 0);
    zlib.insert(zlib.end(), {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(~n),
                             static_cast<uint8_t>(~n >> 8)});
    zlib.insert(zlib.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
    if (n == 0) break;
  }
  // Adler-32 of the uncompressed bytes, appended big-endian after the blocks as zlib requires.
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBig32(zlib, (b << 16) | a);
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBig32(header, static_cast<uint32_t>(w));
  PutBig32(header, static_cast<uint32_t>(h));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", zlib);
  PutChunk(png, "IEND", {});
  return png;
}
