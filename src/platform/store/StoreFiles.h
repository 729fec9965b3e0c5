#pragma once
#include <filesystem>
#include <string>
#include <system_error>

// Where the store's files live and how a damaged store is moved out of the way.
namespace px::storefiles {

// $XDG_DATA_HOME/pylonix when that is an absolute path (the XDG rule: a relative one is ignored),
// else $HOME/.local/share/pylonix, else the home folder of the user's account; empty when none
// is known.
std::filesystem::path defaultDataDir();

// What sits at path when it is neither a regular file (through any links) nor absent: "a pipe",
// "a folder", "a device", ...; empty otherwise.
std::string notARegularFile(const std::filesystem::path& path);

// Renames file, and its -wal and -shm companions if present, to
// "<file>.corrupt-YYYYMMDD-HHMMSS" (+ "-wal", "-shm"), local time, adding "-2", "-3"... when a
// set from the same second is already there, so an earlier one is never overwritten. Returns the
// new name of the main file, or an empty path with error set when a rename failed.
std::filesystem::path setAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace px::storefiles
