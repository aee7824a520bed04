#pragma once

namespace engine {

/// Where the store's SQLite file lives: a desktop's disk, or a browser's storage, which holds
/// the file in memory and writes a copy of it back to the browser's database on its own.
class StoreMedium {
public:
    /// The journal the store opens its file with: "WAL" on a disk; a browser has none of the
    /// shared memory WAL needs, so there the rollback journal ("DELETE"), which never leaves a
    /// committed state half in a second file.
    static const char* JournalMode();
    /// Called at every commit of the store. The browser's medium starts writing its copy back
    /// within 0.5 s; a disk has nothing to do (SQLite synced the file itself).
    static void Committed();
};

} // namespace engine
