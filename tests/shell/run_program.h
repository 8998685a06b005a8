// Test support for the shell's tests: runs a command through the shell and keeps what it printed.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace shell_testing {

struct ProgramRun {
  int exitCode = -1;
  std::string out, err;
};

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs `command` (a shell script line) with stdout and stderr captured; a time limit keeps a game that
// wrongly opens its screen from hanging the test.
inline ProgramRun RunProgram(const std::string& command, int seconds = 60) {
  static int counter = 0;
  const auto base = std::filesystem::temp_directory_path() /
                    ("polarim-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  const std::string out = base.string() + ".out", err = base.string() + ".err",
                    script = base.string() + ".sh";
  std::ofstream(script) << command << "\n";
  const std::string line =
      "timeout " + std::to_string(seconds) + " sh '" + script + "' > '" + out + "' 2> '" + err + "'";
  const int status = std::system(line.c_str());
  std::filesystem::remove(script);
  ProgramRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

inline std::string Quoted(const std::string& s) { return "'" + s + "'"; }

}  // namespace shell_testing
