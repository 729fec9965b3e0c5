#include "platform/store/PrefsStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/scene/Log.h"
#include "platform/store/StoreFiles.h"

namespace px {
namespace {

constexpr std::string_view kLogName = "PrefsStore";

PrefsStore* gCurrent = nullptr;
// The last stamp given out, by any store.
uint64_t gLastStamp = 0;

int primaryCode(int rc) {
    return rc & 0xff;
}

// Failures that come from the disk or the file rather than from the value being written: after
// one of these the file cannot be trusted to take further writes.
bool isDiskFailure(int rc) {
    switch (primaryCode(rc)) {
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_PROTOCOL:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return true;
        default:
            return false;
    }
}

std::string reasonFor(int rc) {
    switch (primaryCode(rc)) {
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return "the folder or the file is read-only";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another copy of the game holds the file";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return "the file was damaged while the game ran";
        default:
            return "the disk refused to write; it may be full";
    }
}

std::string unwritableMessage(const std::filesystem::path& file, const std::string& reason) {
    return "Progress cannot be saved in " + file.parent_path().string() + " (" + reason +
           "). You can keep playing, but changes made from now on are lost when the game closes.";
}

}  // namespace

PrefsStore::PrefsStore(const std::filesystem::path& dataDir) : m_stamp(++gLastStamp) {
    if (dataDir.empty()) {
        continueInMemory();
        report("open", "no-folder",
               "Progress cannot be saved: no home folder was found. You can keep playing, but "
               "progress is lost when the game closes.",
               "");
        return;
    }
    m_file = dataDir / kFileName;
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        continueInMemory();
        report("open", "unwritable", unwritableMessage(m_file, "the folder cannot be created"),
               error.message());
        return;
    }
    open();
}

PrefsStore::PrefsStore() : m_stamp(++gLastStamp) {
    continueInMemory();
    // Only runs that chose to keep nothing (headless, tests) reach the stand-in: the game opens
    // a store of its own, so this is news, not a fault.
    m_lastProblem = "Progress is not being saved: the game opened no preferences store.";
    logInfo(kLogName, "current", "store", "memory", "reason", "no store was opened");
}

PrefsStore::~PrefsStore() {
    if (m_onDisk)
        checkpoint();
    if (gCurrent == this)
        gCurrent = nullptr;
}

std::filesystem::path PrefsStore::defaultDataDir() {
    return storefiles::defaultDataDir();
}

PrefsStore& PrefsStore::current() {
    if (gCurrent != nullptr)
        return *gCurrent;
    static PrefsStore standIn;
    return standIn;
}

bool PrefsStore::hasCurrent() {
    return gCurrent != nullptr;
}

void PrefsStore::setCurrent(PrefsStore* store) {
    gCurrent = store;
}

void PrefsStore::open() {
    // SQLite is given nothing but a regular file (or nothing): opening a pipe waits for a writer
    // that never comes, and a device is no store whatever it reads as.
    const std::string notAFile = storefiles::notARegularFile(m_file);
    int rc = notAFile.empty() ? m_db.openFile(m_file) : SQLITE_NOTADB;
    if (rc == SQLITE_OK) {
        m_onDisk = true;
        logInfo(kLogName, "open", "file", m_file.string());
        return;
    }
    if (!PrefsDatabase::isDamage(rc)) {
        continueInMemoryFromFile(rc, m_db.errorText());
        return;
    }
    const std::string damage = notAFile.empty() ? m_db.errorText() : notAFile;
    std::error_code error;
    const std::filesystem::path aside = storefiles::setAside(m_file, error);
    if (aside.empty()) {
        continueInMemory();
        report("open", "damaged",
               "Saved progress is damaged and could not be moved aside (" + error.message() +
                   "). You can keep playing, but progress is lost when the game closes.",
               damage);
        return;
    }
    report("open", "damaged",
           "Saved progress was damaged and could not be read. It was kept as " +
               aside.filename().string() + " and the game starts fresh.",
           damage);
    openFresh();
}

void PrefsStore::openFresh() {
    const int rc = m_db.openFile(m_file);
    if (rc == SQLITE_OK) {
        m_onDisk = true;
        return;
    }
    continueInMemoryFromFile(rc, m_db.errorText());
}

// The file exists (or its folder does) but cannot be written: keep playing on a copy in memory of
// whatever can still be read from it.
void PrefsStore::continueInMemoryFromFile(int rc, const std::string& detail) {
    report("open", "unwritable", unwritableMessage(m_file, reasonFor(rc)), detail);
    int readRc = m_db.openFileReadOnly(m_file);
    if (readRc == SQLITE_OK)
        readRc = m_db.moveIntoMemory();
    if (readRc != SQLITE_OK)
        continueInMemory();
}

void PrefsStore::continueInMemory() {
    m_onDisk = false;
    if (m_db.openMemory() != SQLITE_OK) {
        logError(kLogName, "openMemory", "detail", m_db.errorText());
    }
}

int PrefsStore::getInt(std::string_view key, int defaultValue) const {
    const PrefsValue value = read(key);
    const auto* number = std::get_if<std::int64_t>(&value);
    if (number == nullptr || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return int(*number);
}

float PrefsStore::getFloat(std::string_view key, float defaultValue) const {
    const PrefsValue value = read(key);
    const auto* real = std::get_if<double>(&value);
    // A finite double beyond float's range cannot have been written by setFloat.
    if (real == nullptr || (std::isfinite(*real) && std::fabs(*real) > FLT_MAX)) {
        return defaultValue;
    }
    return float(*real);
}

std::string PrefsStore::getString(std::string_view key, std::string_view defaultValue) const {
    PrefsValue value = read(key);
    auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? std::move(*text) : std::string(defaultValue);
}

bool PrefsStore::hasKey(std::string_view key) const {
    bool found = false;
    if (m_db.contains(key, found) != SQLITE_OK && !m_readFailureReported) {
        m_readFailureReported = true;
        logWarning(kLogName, "hasKey", "detail", m_db.errorText());
    }
    return found;
}

PrefsValue PrefsStore::read(std::string_view key) const {
    PrefsValue value;
    if (m_db.read(key, value) != SQLITE_OK && !m_readFailureReported) {
        // Once is enough: a disk that fails one read fails them all.
        m_readFailureReported = true;
        logWarning(kLogName, "get", "key", key, "detail", m_db.errorText());
    }
    return value;
}

bool PrefsStore::setInt(std::string_view key, int value) {
    return write(key, PrefsValue{std::int64_t{value}});
}

bool PrefsStore::setFloat(std::string_view key, float value) {
    return write(key, PrefsValue{double(value)});
}

bool PrefsStore::setString(std::string_view key, std::string_view value) {
    return write(key, PrefsValue{std::string(value)});
}

bool PrefsStore::write(std::string_view key, const PrefsValue& value) {
    return change("set", key, [&](PrefsDatabase& db) { return db.write(key, value); });
}

bool PrefsStore::deleteAll() {
    return change("deleteAll", "", [](PrefsDatabase& db) { return db.removeAll(); });
}

bool PrefsStore::change(std::string_view operation, std::string_view key,
                        const std::function<int(PrefsDatabase&)>& apply) {
    m_stamp = ++gLastStamp;
    const int rc = apply(m_db);
    if (rc == SQLITE_OK)
        return m_onDisk;
    if (!m_onDisk || !isDiskFailure(rc)) {
        // The change itself was refused (a value too big for SQLite) or memory ran out: nothing
        // about the disk has changed, so the store stays where it is.
        logWarning(kLogName, operation, "key", key, "detail", m_db.errorText());
        return false;
    }
    afterWriteFailure(rc);
    apply(m_db);
    return false;
}

// The file took writes until now and refused this one. Everything committed so far is still
// readable, so the run goes on with a copy of it in memory; nothing is retried.
void PrefsStore::afterWriteFailure(int rc) {
    report("set", "unwritable", unwritableMessage(m_file, reasonFor(rc)), m_db.errorText());
    m_onDisk = false;
    if (m_db.moveIntoMemory() != SQLITE_OK) {
        continueInMemory();
    }
}

bool PrefsStore::checkpoint() {
    if (!m_onDisk)
        return false;
    const int rc = m_db.checkpoint();
    if (rc == SQLITE_OK)
        return true;
    // Busy: another copy of the game is reading; the next checkpoint catches up.
    if (primaryCode(rc) != SQLITE_BUSY && !m_checkpointFailureReported) {
        m_checkpointFailureReported = true;
        logWarning(kLogName, "checkpoint", "file", m_file.string(), "detail", m_db.errorText());
    }
    return false;
}

void PrefsStore::report(std::string_view operation, std::string_view problem,
                        const std::string& message, const std::string& detail) {
    m_lastProblem = message;
    m_lastProblemKind = problem;
    logError(kLogName, operation, "problem", problem, "file", m_file.string(), "detail", detail,
             "message", message);
}

}  // namespace px
