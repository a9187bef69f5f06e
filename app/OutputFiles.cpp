/*
 * Decides whether a path given to an option may be written without touching the save.
 * RefuseOutputFile first turns away the wrong kinds of file, then holds the path against each
 * entry of SaveFiles, by resolved spelling and by file identity. The answer is an error line, or
 * an empty string when the path is accepted.
 */
#include "OutputFiles.h"

#include <sys/stat.h>

#include <system_error>

#include "platform/integration/JsonLinesIntegration.h"
#include "platform/store/DirectoryLock.h"
#include "platform/store/Prefs.h"

namespace VelmoraApp {
namespace {

namespace fs = std::filesystem;

// `file` with its folder resolved (links and "..") but its own name kept: a link named like the
// save is caught by identity below, not here.
fs::path Spelled(const fs::path& file) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(file, ec);
  const fs::path folder = fs::weakly_canonical(absolute.parent_path(), ec);
  // If the folder cannot be resolved, its unresolved absolute spelling is compared instead.
  return (ec ? absolute.parent_path() : folder) / absolute.filename();
}

}  // namespace

std::vector<fs::path> SaveFiles(const std::string& dataDir) {
  const fs::path dir(dataDir);
  const std::string store = Platform::Prefs::FileName;
  const std::string analytics = Platform::JsonLinesIntegration::FileName;
  return {dir / store, dir / (store + "-wal"), dir / (store + "-shm"), dir / (store + "-journal"),
          dir / Platform::DirectoryLock::FileName, dir / analytics, dir / (analytics + ".1")};
}

std::vector<Platform::FileAccess::FileId> SaveFileIds(const std::string& dataDir) {
  return Platform::FileAccess::IdsOf(SaveFiles(dataDir));
}

std::string RefuseOutputFile(const std::string& option, const std::string& file, const std::string& dataDir) {
  if (file.empty()) return {};
  struct stat info {};
  // lstat looks at the link itself, so a symbolic link is refused even when its target is an
  // ordinary file. A path that does not exist fails lstat and goes on to the name check.
  if (::lstat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISCHR(info.st_mode)) {
    return option + " " + file + ": expected a file to write, got " + Platform::FileAccess::KindOf(info.st_mode) +
           (S_ISLNK(info.st_mode) ? " (the game writes only to the file itself, never through a link)" : "");
  }
  const fs::path spelled = Spelled(file);
  const std::vector<Platform::FileAccess::FileId> given = Platform::FileAccess::IdsOf({file});
  for (const fs::path& own : SaveFiles(dataDir)) {
    const std::vector<Platform::FileAccess::FileId> ownId = Platform::FileAccess::IdsOf({own});
    const bool sameName = spelled == Spelled(own);
    // A file that does not exist has no identity, so both lists must be non-empty before their
    // first elements are read.
    const bool sameFile = !given.empty() && !ownId.empty() && given[0] == ownId[0];
    if (sameName || sameFile) {
      return option + " " + file + ": that is the save's own file " + own.string() +
             "; writing it would destroy the save, so name another file";
    }
  }
  return {};
}

}  // namespace VelmoraApp
