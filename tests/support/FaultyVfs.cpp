/*
 * Puts a layer between SQLite and the default file system that can be told to fail writes. Install
 * registers it as the default, and Open then wraps each real file in one whose methods forward to
 * it. Write, Truncate and Sync first ask Refuse, which returns the chosen error in place of the
 * real call and counts it; the rest always pass through. The error code and the counter are plain
 * globals shared by all open files, with no locking.
 */
#include "support/FaultyVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace FaultyVfs {
namespace {

// SQLITE_OK here means that no fault is set and everything is forwarded.
int s_failCode = SQLITE_OK;
int s_refused = 0;
sqlite3_vfs* s_real = nullptr;
// SQLite keeps the pointer it is given at registration, so this has to be static and must not
// move.
sqlite3_vfs s_vfs;

// Our file: the methods table first, the real file's bytes right after it.
struct File {
  // Must stay the first member: SQLite only knows the sqlite3_file at the start, and Real casts
  // that pointer back to File.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

bool Refuse() {
  if (s_failCode == SQLITE_OK) return false;
  ++s_refused;
  return true;
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
// Reads are forwarded even while writes fail, so data already stored stays readable during a
// fault.
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  if (Refuse()) return s_failCode;
  return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (Refuse()) return s_failCode;
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  if (Refuse()) return s_failCode;
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) { return Real(f)->pMethods->xUnfetch(Real(f), offset, page); }

// The entries must follow the member order of sqlite3_io_methods. Version 3 tells SQLite that the
// shared memory methods and Fetch and Unfetch are present.
const sqlite3_io_methods s_methods = {
    3,        Close,  Read,   Write,       Truncate,   Sync,    FileSize, Lock,  Unlock, CheckReservedLock,
    FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* ours = reinterpret_cast<File*>(file);
  // SQLite allocates szOsFile bytes per file, which Install sizes for both structs, so the real
  // file sits directly behind ours and needs no allocation of its own.
  ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
  const int rc = s_real->xOpen(s_real, name, ours->real, flags, outFlags);
  // SQLite calls xClose only when pMethods is set: leave it empty when the real open failed.
  ours->base.pMethods = (rc == SQLITE_OK && ours->real->pMethods != nullptr) ? &s_methods : nullptr;
  return rc;
}

// Deleting does not ask Refuse, so files such as a rollback journal can still be removed during a
// fault.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return s_real->xDelete(s_real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return s_real->xAccess(s_real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) { return s_real->xFullPathname(s_real, name, size, out); }
int Randomness(sqlite3_vfs*, int size, char* out) { return s_real->xRandomness(s_real, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return s_real->xSleep(s_real, microseconds); }
int CurrentTime(sqlite3_vfs*, double* out) { return s_real->xCurrentTime(s_real, out); }
int LastError(sqlite3_vfs*, int size, char* out) { return s_real->xGetLastError(s_real, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return s_real->xCurrentTimeInt64(s_real, out); }

}  // namespace

void Install() {
  // A second run would find this layer as the default and store it as the real one, and every call
  // would then forward to itself without end.
  if (s_real != nullptr) return;
  // A null name asks for the current default, so this has to happen before the registration below.
  s_real = sqlite3_vfs_find(nullptr);
  std::memset(&s_vfs, 0, sizeof(s_vfs));
  // Version 2 is the one that adds xCurrentTimeInt64, which is filled in below.
  s_vfs.iVersion = 2;
  s_vfs.szOsFile = static_cast<int>(sizeof(File)) + s_real->szOsFile;
  s_vfs.mxPathname = s_real->mxPathname;
  s_vfs.zName = "velmora-faulty";
  s_vfs.xOpen = Open;
  s_vfs.xDelete = Delete;
  s_vfs.xAccess = Access;
  s_vfs.xFullPathname = FullPathname;
  s_vfs.xDlOpen = nullptr;
  s_vfs.xRandomness = Randomness;
  s_vfs.xSleep = Sleep;
  s_vfs.xCurrentTime = CurrentTime;
  s_vfs.xGetLastError = LastError;
  s_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes this the default, so databases opened from now on without naming a VFS go through
  // it; those already open keep the one they have.
  sqlite3_vfs_register(&s_vfs, 1);
}

// Takes effect from the next write, truncate or sync, also on files already open, and lasts until
// Heal. Passing SQLITE_OK ends the fault but keeps the count.
void FailWrites(int code) { s_failCode = code; }

// Resets the counter too, so RefusedCalls has to be read before healing.
void Heal() {
  s_failCode = SQLITE_OK;
  s_refused = 0;
}

int RefusedCalls() { return s_refused; }

}  // namespace FaultyVfs
