// The installed game: the desktop entry and metainfo pass the desktop's own checkers, `cmake --install`
// puts every part where it belongs, and the Debian package unpacked into a folder of its own plays a
// replay exactly as the build does.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/run_program.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;
using shell_testing::ProgramRun;
using shell_testing::Quoted;
using shell_testing::RunProgram;
using testing_support::TempDataDir;

// Source and build folders come from definitions given at compile time.
const std::string kSource = POLARIM_SOURCE_DIR;
const std::string kBuild = POLARIM_BINARY_DIR;
// Both paths are relative to an install prefix, or to usr/ in an unpacked package.
const char kDesktop[] = "share/applications/org.polarim.Polarim.desktop";
const char kMetainfo[] = "share/metainfo/org.polarim.Polarim.metainfo.xml";

// A PNG's width and height from its header.
bool PngSize(const fs::path& path, int* w, int* h) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24] = {};
  // A failed or short read, or bytes 1 and 2 not being "PN" of the PNG signature, gives false and
  // leaves w and h untouched.
  if (!in.read(reinterpret_cast<char*>(head), sizeof head) || head[1] != 'P' || head[2] != 'N') return false;
  // A big-endian 32-bit value at `at`; in a PNG the IHDR width sits at byte 16 and the height at
  // byte 20.
  auto be = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  *w = be(16);
  *h = be(20);
  return true;
}

// The first frames of the stage-1 clear, run by `runner`; the trace as text ("" when it did not run).
std::string StageTrace(const std::string& runner, const fs::path& trace) {
  // The same replay and frame count for every runner, so the traces can be compared as text.
  const ProgramRun run =
      RunProgram(Quoted(runner) + " --frames 400 --input " +
                 Quoted(kSource + "/tests/replays/stage1_clear.txt") + " --trace " + Quoted(trace.string()));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The readers print "readError" when a data file is missing, so this shows the runner found its
  // data.
  EXPECT_EQ(run.out.find("readError"), std::string::npos) << run.out;
  return TempDataDir::ReadPath(trace);
}

// Packs the build's Debian package into `work`; its path, or an empty path (with a failure) when cpack
// failed.
fs::path BuildPackage(const TempDataDir& work) {
  const ProgramRun pack = RunProgram("cd " + Quoted(kBuild) + " && " + Quoted(POLARIM_CPACK_COMMAND) +
                                         " -G DEB -B " + Quoted(work.path().string()),
                                     600);
  EXPECT_EQ(pack.exitCode, 0) << pack.out << pack.err;
  // The first .deb in `work` is taken; when there is none, the empty path returned makes the
  // callers' ASSERT stop the test.
  for (const auto& entry : fs::directory_iterator(work.path()))
    if (entry.path().extension() == ".deb") return entry.path();
  ADD_FAILURE() << "no package made: " << pack.out;
  return {};
}

TEST(Install, TheDesktopEntryAndMetainfoPassTheirCheckers) {
  const ProgramRun desktop =
      RunProgram("desktop-file-validate " + Quoted(kSource + "/packaging/org.polarim.Polarim.desktop"));
  EXPECT_EQ(desktop.exitCode, 0) << desktop.out << desktop.err;
  // Any output at all, even a hint, fails.
  EXPECT_EQ(desktop.out + desktop.err, "");  // not even a hint
  const ProgramRun metainfo = RunProgram("appstreamcli validate --no-net " +
                                         Quoted(kSource + "/packaging/org.polarim.Polarim.metainfo.xml"));
  EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out << metainfo.err;
}

TEST(Install, EveryPartGoesWhereDesktopsAndTheGameLookForIt) {
  // Icons come only from the generated art; without them the install lacks its icon files.
  if (!fs::exists(kBuild + "/icons")) GTEST_SKIP() << "built without the generated art";
  TempDataDir prefix("install");
  const ProgramRun install = RunProgram(Quoted(POLARIM_CMAKE_COMMAND) + " --install " + Quoted(kBuild) +
                                        " --prefix " + Quoted(prefix.path().string()));
  ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
  for (const char* file :
       {"bin/polarim", "bin/polarim-replay", "share/polarim/dat/img/title/zl00.dat",
        "share/polarim/dat/list/rank.lst", "share/polarim/dat/bgm/ttl_0.ogg", kDesktop, kMetainfo})
    EXPECT_TRUE(fs::is_regular_file(prefix.path() / file)) << file;
  // Each hicolor size must be a PNG of exactly that width and height.
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    int w = 0, h = 0;
    EXPECT_TRUE(PngSize(prefix.path() / "share/icons/hicolor" / name / "apps/polarim.png", &w, &h)) << name;
    EXPECT_EQ(w, size);
    EXPECT_EQ(h, size);
  }
  const ProgramRun desktop =
      RunProgram("desktop-file-validate " + Quoted((prefix.path() / kDesktop).string()));
  EXPECT_EQ(desktop.exitCode, 0) << desktop.out << desktop.err;

  // The installed runner finds the installed data (nothing lies beside it) and plays as the build does.
  EXPECT_EQ(StageTrace((prefix.path() / "bin/polarim-replay").string(), prefix.path() / "installed.tsv"),
            StageTrace(kBuild + "/polarim-replay", prefix.path() / "built.tsv"));
  const ProgramRun help = RunProgram(Quoted((prefix.path() / "bin/polarim").string()) + " --help");
  EXPECT_EQ(help.exitCode, 0);
}

TEST(Package, TheDebianPackageDependsOnItsLibrariesAndPlaysFromWhereverItIsUnpacked) {
  if (!fs::exists(kBuild + "/icons")) GTEST_SKIP() << "built without the generated art";
  TempDataDir work("package");
  const fs::path deb = BuildPackage(work);
  ASSERT_FALSE(deb.empty());

  // The Depends field is searched for each name as text.
  const ProgramRun depends = RunProgram("dpkg-deb -f " + Quoted(deb.string()) + " Depends");
  for (const char* library :
       {"libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-mixer-2.0-0", "libsdl2-ttf-2.0-0", "libvorbisfile3",
        "libfontconfig1", "libc6", "fonts-vlgothic"})
    EXPECT_NE(depends.out.find(library), std::string::npos) << library << " in " << depends.out;

  const fs::path root = work.path() / "root";
  // dpkg -x only unpacks the files into `root`; it does not install them.
  const ProgramRun unpack = RunProgram("dpkg -x " + Quoted(deb.string()) + " " + Quoted(root.string()));
  ASSERT_EQ(unpack.exitCode, 0) << unpack.err;
  EXPECT_TRUE(fs::is_regular_file(root / "usr" / kDesktop));
  EXPECT_EQ(StageTrace((root / "usr/games/polarim-replay").string(), work.path() / "unpacked.tsv"),
            StageTrace(kBuild + "/polarim-replay", work.path() / "built.tsv"));
}

TEST(Package, LintianFindsNoErrorAndTheGamesLiveInUsrGames) {
  if (!fs::exists(kBuild + "/icons")) GTEST_SKIP() << "built without the generated art";
  if (RunProgram("command -v lintian").exitCode != 0) GTEST_SKIP() << "lintian is not installed";
  TempDataDir work("lintian");
  const fs::path deb = BuildPackage(work);
  ASSERT_FALSE(deb.empty());

  const ProgramRun contents = RunProgram("dpkg-deb -c " + Quoted(deb.string()));
  for (const char* file :
       {"./usr/games/polarim", "./usr/games/polarim-replay", "./usr/share/man/man6/polarim.6.gz",
        "./usr/share/doc/polarim/copyright", "./usr/share/doc/polarim/changelog.gz"})
    EXPECT_NE(contents.out.find(file), std::string::npos) << file;
  // Both programs must live in usr/games, with nothing in usr/bin.
  EXPECT_EQ(contents.out.find("./usr/bin/"), std::string::npos);
  const ProgramRun entry = RunProgram("dpkg-deb --fsys-tarfile " + Quoted(deb.string()) +
                                      " | tar -xO ./usr/share/applications/org.polarim.Polarim.desktop");
  EXPECT_NE(entry.out.find("\nExec=/usr/games/polarim\n"), std::string::npos) << entry.out;
  const ProgramRun maintainer = RunProgram("dpkg-deb -f " + Quoted(deb.string()) + " Maintainer");
  EXPECT_EQ(maintainer.out.find("localhost"), std::string::npos) << maintainer.out;

  // Errors fail; warnings and the rest are printed for whoever reads the log.
  const ProgramRun lintian = RunProgram("lintian --fail-on error " + Quoted(deb.string()), 600);
  EXPECT_EQ(lintian.exitCode, 0) << lintian.out << lintian.err;
  std::printf("%s", lintian.out.c_str());
}

TEST(Install, UninstallRemovesWhatTheInstallPutInPlace) {
  if (!fs::exists(kBuild + "/icons")) GTEST_SKIP() << "built without the generated art";
  TempDataDir prefix("uninstall");
  // A list of its own, so the build's list (and a real install it names) is left alone.
  const std::string list = prefix.path().string() + ".installed.txt";
  const ProgramRun install =
      RunProgram("POLARIM_INSTALLED_LIST=" + Quoted(list) + " " + Quoted(POLARIM_CMAKE_COMMAND) +
                 " --install " + Quoted(kBuild) + " --prefix " + Quoted(prefix.path().string()));
  ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
  ASSERT_TRUE(fs::is_regular_file(prefix.path() / "bin/polarim"));
  // The list must name the installed binary by its full path on a line of its own.
  ASSERT_NE(TempDataDir::ReadPath(list).find(prefix.path().string() + "/bin/polarim\n"), std::string::npos);
  // This file was written after the install, so it is not in the list, and uninstall must leave
  // it.
  prefix.Write("share/polarim/config/config.cfg", "a save beside the data stays");
  const ProgramRun uninstall = RunProgram(Quoted(POLARIM_CMAKE_COMMAND) + " -DLIST=" + Quoted(list) + " -P " +
                                          Quoted(kSource + "/packaging/uninstall.cmake"));
  EXPECT_EQ(uninstall.exitCode, 0) << uninstall.out << uninstall.err;
  std::vector<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(prefix.path()))
    if (entry.is_regular_file()) left.push_back(fs::relative(entry.path(), prefix.path()).string());
  // Only the save remains; the data and doc folders are gone too, not just their files, and so is
  // the list.
  EXPECT_EQ(left, std::vector<std::string>{"share/polarim/config/config.cfg"});
  EXPECT_FALSE(fs::exists(prefix.path() / "share/polarim/dat"));
  EXPECT_FALSE(fs::exists(prefix.path() / "share/doc/polarim"));
  EXPECT_FALSE(fs::exists(list));
}

}  // namespace
