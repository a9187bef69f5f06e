#pragma once
// Runs the built velmora program from a shell, as a user would, in a fresh folder of its own.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace VelmoraTest {

struct ProgramOutcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A final newline adds no empty line: "a\nb\n" gives two lines, and empty text gives none.
inline std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ProgramRun : public ::testing::Test {
protected:

  // Runs a shell command line in which $VELMORA is the program and $DIR this test's folder.
  ProgramOutcome Shell(const std::string& line) {
    const std::filesystem::path out = _dir / "stdout.txt", err = _dir / "stderr.txt";
    // The line is wrapped in single quotes, so it must contain none itself. Those quotes also keep
    // $VELMORA and $DIR from being expanded by the outer shell, where they are not yet set.
    const std::string command = "cd '" + _dir.string() + "' && VELMORA='" + std::string(VELMORA_EXECUTABLE) + "' DIR='" +
                                _dir.string() + "' sh -c '" + line + "' >'" + out.string() + "' 2>'" + err.string() +
                                "' </dev/null";
    const int status = std::system(command.c_str());
    ProgramOutcome o;
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = ReadText(out);
    o.err = ReadText(err);
    return o;
  }
  std::filesystem::path Path(const std::string& name) const { return _dir / name; }

  VelmoraTest::TempDir _temp{"velmora-program"};
  std::filesystem::path _dir = _temp.Path();
};

}  // namespace VelmoraTest
