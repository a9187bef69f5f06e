#pragma once
// FileAccess: opening the files the game reads and writes so that nothing on the player's machine can
// make it hang, read without end, or write somewhere it should not.
//
// - Reading takes only a regular file, refused by its type (a FIFO, a device, a directory) before a
//   single byte is read, and at most a given size: a FIFO would block the start for ever, /dev/zero
//   would never end.
// - Writing never follows a symbolic link at the file's own name, never opens a FIFO (which would
//   block until someone reads it), and never lands on one of the files it is told to keep off (the
//   save's own files), compared by device and inode so a hard link or another spelling is caught too.
// Every refusal is a FileAccessError whose message names the file and what was wrong.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

class FileAccessError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

namespace FileAccess {

// A file's identity on its disk.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileId&) const = default;
};

// The whole text of a regular file of at most `maxBytes`; anything else throws.
std::string ReadRegular(const std::filesystem::path& file, std::uintmax_t maxBytes);

// What kind of file `mode` (a stat mode) is, in words: "a FIFO", "a directory", "a device", ...
const char* KindOf(unsigned mode);

// The identities of those of `files` that exist (links followed).
std::vector<FileId> IdsOf(const std::vector<std::filesystem::path>& files);

enum class Write { Truncate, Append };

// Opens `file` for writing, creating it when absent (mode 0644), and returns the descriptor. Refused:
// a symbolic link at `file` itself, a FIFO, socket, directory or block device, and a file that is one
// of `keepOff`. A character device (/dev/null, a terminal) is taken: writing to it is what the player
// asked for. An appended file is opened for reading too. `directory`, when not -1, is an open directory descriptor `file` is relative to (openat).
int OpenForWriting(const std::filesystem::path& file, Write mode, const std::vector<FileId>& keepOff = {},
                   int directory = -1);

// Writes all of `bytes` to `fd` in one call where the system allows (a regular file takes a whole
// line at once); false with errno set when not everything was written.
bool WriteAll(int fd, const char* bytes, std::size_t size);

}  // namespace FileAccess
}  // namespace Platform
