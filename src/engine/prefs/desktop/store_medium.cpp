/*
 * Names SQLite's write-ahead log as journal mode; commits need no follow-up here.
 */
#include "engine/prefs/store_medium.hpp"

namespace engine {

const char* StoreMedium::JournalMode() { return "WAL"; }

void StoreMedium::Committed() {}

} // namespace engine
