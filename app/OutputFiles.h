#pragma once
// OutputFiles: the files a run writes besides its save (--trace, --sound-trace, --screenshot) never
// land on the save's own files: the store, its journal and index, the directory lock and the
// analytics. Compared by name (the file need not exist yet) and by identity (a hard link, a link
// to it, another spelling of the path).
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/FileAccess.h"

namespace VelmoraApp {

// The save's own files in `dataDir`, whether they exist yet or not.
std::vector<std::filesystem::path> SaveFiles(const std::string& dataDir);

// The identities of those save files that exist now: what an output file is kept off when it opens.
std::vector<Platform::FileAccess::FileId> SaveFileIds(const std::string& dataDir);

// The error line for `file`, given to `option`, when it is one of the save's files, a symbolic link,
// or a file of a kind that is not written like a file (a FIFO, a directory); empty when it may be
// written (a regular file, a new one, a character device such as /dev/null).
std::string RefuseOutputFile(const std::string& option, const std::string& file, const std::string& dataDir);

}  // namespace VelmoraApp
