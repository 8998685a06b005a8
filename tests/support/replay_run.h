// Test support: runs the built replay runner and reads its trace by column name.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/headless.h"

namespace testing_support {

struct Trace {
  std::vector<std::string> columns;
  std::vector<std::vector<double>> rows;
  int Column(const std::string& name) const {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i] == name) return static_cast<int>(i);
    }
    return -1;
  }
  double At(size_t frame, const std::string& name) const { return rows.at(frame).at(Column(name)); }
  // The first frame at or after `from` where `name` equals `value`, or -1.
  long FirstWhere(const std::string& name, double value, size_t from = 0) const {
    const int c = Column(name);
    for (size_t f = from; f < rows.size(); ++f) {
      if (rows[f][c] == value) return static_cast<long>(f);
    }
    return -1;
  }
};

inline Trace ReadTrace(const std::string& path) {
  Trace t;
  std::ifstream in(path);
  std::string line;
  if (std::getline(in, line)) {
    std::istringstream head(line);
    std::string name;
    while (std::getline(head, name, '\t')) t.columns.push_back(name);
  }
  while (std::getline(in, line)) {
    std::istringstream cells(line);
    std::string cell;
    std::vector<double> row;
    while (std::getline(cells, cell, '\t')) row.push_back(std::stod(cell));
    t.rows.push_back(row);
  }
  return t;
}

// The values a column takes, each change once (the states a run passes through, for "GameState").
inline std::vector<int> ValuesInOrder(const Trace& t, const std::string& name = "GameState") {
  std::vector<int> values;
  const int c = t.Column(name);
  for (const auto& row : t.rows) {
    const int v = static_cast<int>(row.at(c));
    if (values.empty() || values.back() != v) values.push_back(v);
  }
  return values;
}

// The held ranges of an input script that start at frame `from` or later, moved `by` frames (comments
// kept, earlier ranges dropped), so a recorded play-through can follow a different opening.
inline std::string ShiftInputScript(const std::string& script, long from, long by) {
  std::istringstream in(script);
  std::string line, out;
  while (std::getline(in, line)) {
    long a = 0, b = 0;
    int used = 0;
    if (std::sscanf(line.c_str(), "%ld-%ld%n", &a, &b, &used) == 2) {
      if (a < from) continue;
      line = std::to_string(a + by) + "-" + std::to_string(b + by) + line.substr(used);
    } else if (std::sscanf(line.c_str(), "%ld%n", &a, &used) == 1) {
      if (a < from) continue;
      line = std::to_string(a + by) + line.substr(used);
    }
    out += line + "\n";
  }
  return out;
}

// The value of a replay's header line "# NAME: VALUE" (the first one), or "" when it has none. The
// "options" header names the runner options the replay is played with, "unlocked" the unlock flags its
// data tree starts with; scripts/compare_builds.sh reads the same lines.
inline std::string ReplayHeader(const std::string& script, const std::string& name) {
  std::istringstream in(script);
  std::string line;
  const std::string prefix = "# " + name + ":";
  while (std::getline(in, line)) {
    if (line.compare(0, prefix.size(), prefix) != 0) continue;
    std::string value = line.substr(prefix.size());
    value.erase(0, value.find_first_not_of(' '));
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
    return value;
  }
  return "";
}

struct ReplayResult {
  int exitCode;
  Trace trace;
};

// Runs polarim-replay over `data` with the script text (written to a file in the data folder's parent).
inline ReplayResult RunReplayScript(const TempDataDir& data, const std::string& script, long frames,
                                    const std::string& extra = "") {
  const auto scriptPath = data.path().string() + ".input.txt";
  const auto tracePath = data.path().string() + ".trace.tsv";
  std::ofstream(scriptPath) << script;
  const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") +
                              POLARIM_BINARY_DIR + "/polarim-replay --frames " + std::to_string(frames) +
                              " --input '" + scriptPath + "' --data '" + data.path().string() +
                              "' --trace '" + tracePath + "' " + extra + " > /dev/null";
  const int status = std::system(command.c_str());
  ReplayResult r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadTrace(tracePath)};
  std::remove(scriptPath.c_str());
  std::remove(tracePath.c_str());
  return r;
}

// Copies the built dat/ tree (hand-written maps and lists plus the generated art, when it was built).
inline void CopyBuiltData(const TempDataDir& data) {
  namespace fs = std::filesystem;
  fs::copy(fs::path(POLARIM_BINARY_DIR) / "dat", data.path(),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string ReadSourceFile(const std::string& relative) {
  std::ifstream in(std::string(POLARIM_SOURCE_DIR) + "/" + relative);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace testing_support
