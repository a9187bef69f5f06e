#pragma once
// FaultyVfs: an SQLite VFS over the system's one that answers chosen errors on demand, so a test can
// make the disk full or failing at an exact moment instead of racing a real one.
//
//   FaultyVfs::Install();                 // once; becomes SQLite's default VFS in this process
//   FaultyVfs::FailWrites(SQLITE_FULL);   // every write, sync and truncate now fails like that
//   FaultyVfs::Heal();                    // and works again
namespace FaultyVfs {

void Install();
// Writes, syncs and truncates of the store's files (database, WAL, journal) answer `code` from now
// on; SQLITE_OK lets them through again.
void FailWrites(int code);
void Heal();
// How many calls were refused since Install (or the last Heal).
int RefusedCalls();

}  // namespace FaultyVfs
