#pragma once
// OutputFile: a file of lines the game writes beside its play (a run trace, a sound trace), opened
// through FileAccess (no link at its name, no FIFO, never one of the save's files) and created or
// emptied. Each line goes out in one system call, so the file always ends in whole lines, and the
// first write that fails is kept as a message naming the file and the reason: a run that could not
// write what it was asked to says so at its end instead of losing it in silence.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FileAccess.h"

namespace Platform {

class OutputFile {
public:
  // Throws a FileAccessError when the file cannot be opened; `what` names it in messages ("the trace file").
  OutputFile(const std::string& file, std::string what, const std::vector<FileAccess::FileId>& keepOff = {});
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Writes `line` and a line break in one call; after a failure nothing more is written.
  void WriteLine(std::string_view line);
  // Empty while every write worked; else "cannot write the trace file <file>: <reason>".
  const std::string& Failure() const { return _failure; }

private:
  int _fd = -1;
  std::string _file;
  std::string _what;
  std::string _failure;
};

}  // namespace Platform
