/*
 * Works out the per-user data folder, puts into words what blocks a path that should hold a file,
 * and renames a damaged database together with its SQLite companions. The functions share no
 * state; a companion's name is always derived from its main file's by appending, and setAside
 * relies on that to keep a set together under one new name.
 */
#include "platform/store/StoreFiles.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace px::storefiles {
namespace {

constexpr const char* kAppFolder = "pylonix";
// SQLite's companions of a database file, named by appending to its name.
constexpr std::array<const char*, 2> kCompanions = {"-wal", "-shm"};

// Appends to the whole name: store.db gives store.db-wal, where replace_extension would give
// store.-wal.
std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// getpwuid_r returns 0 with a null result when the user has no entry, so both are checked. pw_dir
// points into buffer; the returned path copies the text before the buffer goes.
std::filesystem::path accountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return {};
    }
    return found->pw_dir;
}

std::string timestampNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// symlink_status looks at the link itself, so a dangling link counts as taken too. A lone
// companion also makes the name taken, because a later rename onto it would replace it.
bool anyExists(const std::filesystem::path& base) {
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(base, ignored)))
        return true;
    for (const char* companion : kCompanions) {
        auto status = std::filesystem::symlink_status(withSuffix(base, companion), ignored);
        if (std::filesystem::exists(status))
            return true;
    }
    return false;
}

std::filesystem::path freeAsideName(const std::filesystem::path& file) {
    const std::string stem = file.string() + ".corrupt-" + timestampNow();
    std::filesystem::path candidate(stem);
    // Each try starts again from stem, so the endings run -2, -3 and do not pile up.
    for (int copy = 2; anyExists(candidate); ++copy) {
        candidate = stem + "-" + std::to_string(copy);
    }
    return candidate;
}

}  // namespace

std::filesystem::path defaultDataDir() {
    std::filesystem::path xdg = environment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it falls through here as
    // well.
    if (xdg.is_absolute())
        return xdg / kAppFolder;
    std::filesystem::path home = environment("HOME");
    if (home.empty())
        home = accountHome();
    if (home.empty())
        return {};
    return home / ".local" / "share" / kAppFolder;
}

std::string notARegularFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    switch (status.type()) {
        case std::filesystem::file_type::regular:
        case std::filesystem::file_type::not_found:
            return "";
        case std::filesystem::file_type::directory:
            return "not a file but a folder";
        case std::filesystem::file_type::fifo:
            return "not a file but a pipe";
        case std::filesystem::file_type::socket:
            return "not a file but a socket";
        case std::filesystem::file_type::block:
        case std::filesystem::file_type::character:
            return "not a file but a device";
        default:
            // Unreadable (a link into a folder we may not enter): SQLite's own open says why.
            return "";
    }
}

// The main file moves first, so when that rename fails nothing has changed. When a companion's
// rename fails, the main file already has its new name although the result is empty.
std::filesystem::path setAside(const std::filesystem::path& file, std::error_code& error) {
    error.clear();
    const std::filesystem::path aside = freeAsideName(file);
    std::filesystem::rename(file, aside, error);
    if (error)
        return {};
    for (const char* companion : kCompanions) {
        const auto from = withSuffix(file, companion);
        std::error_code ignored;
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, ignored)))
            continue;
        std::filesystem::rename(from, withSuffix(aside, companion), error);
        // A log left beside a fresh store would be replayed into it.
        if (error)
            return {};
    }
    return aside;
}

}  // namespace px::storefiles
