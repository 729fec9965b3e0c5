#include "platform/store/PrefsDatabase.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace px {
namespace {

// How long a write waits for another connection (a second copy of the game on the same folder)
// to let go of the file before it counts as failed.
constexpr int kBusyTimeoutMs = 250;
// SQLite's smallest page: a database that holds anything is at least one page long.
constexpr std::uintmax_t kSmallestStore = 512;

// Percent-encodes a path for an SQLite URI file name, which treats '?', '#' and '%' specially.
std::string uriPath(const std::filesystem::path& file) {
    std::string out;
    for (unsigned char c : file.string()) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '/' || c == '.' || c == '_' || c == '-' || c == '~';
        if (plain) {
            out += char(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

int bindValue(sqlite3_stmt* statement, int index, const PrefsValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return bindText(statement, index, *text);
    }
    return sqlite3_bind_null(statement, index);
}

PrefsValue columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text, std::size_t(sqlite3_column_bytes(statement, column)));
        }
        default:
            return std::monostate{};
    }
}

// Finishes one use of a kept statement so that it holds no read transaction open.
int finish(sqlite3_stmt* statement, int rc) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

}  // namespace

PrefsDatabase::PrefsDatabase()
    : m_db(nullptr, sqlite3_close_v2),
      m_select(nullptr, sqlite3_finalize),
      m_exists(nullptr, sqlite3_finalize),
      m_upsert(nullptr, sqlite3_finalize),
      m_deleteAll(nullptr, sqlite3_finalize) {}

PrefsDatabase::~PrefsDatabase() {
    close();
}

void PrefsDatabase::close() {
    m_select.reset();
    m_exists.reset();
    m_upsert.reset();
    m_deleteAll.reset();
    m_db.reset();
}

bool PrefsDatabase::isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

int PrefsDatabase::openFile(const std::filesystem::path& file) {
    const int probe = probeExisting(file);
    if (isDamage(probe)) {
        return probe;
    }
    const int rc = openWith(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc != SQLITE_OK) {
        return rc;
    }
    // The journal mode is switched last, so that only a file known to be ours is changed.
    return runSteps({&PrefsDatabase::refuseReadOnly, &PrefsDatabase::checkIntegrity,
                     &PrefsDatabase::createTable, &PrefsDatabase::prepareStatements,
                     &PrefsDatabase::configureForWriting});
}

// An existing file is judged through a read-only connection first: a read-write connection that
// meets a damaged header deletes the -wal and -shm files beside it, and the log may hold the last
// commits, which whoever looks into the damaged store will want.
int PrefsDatabase::probeExisting(const std::filesystem::path& file) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    if (missing || size == 0) {
        return SQLITE_OK;
    }
    // SQLite reads a one-byte file as an empty database and would write a new one over it. No
    // store is shorter than one page of the smallest size.
    if (size < kSmallestStore) {
        m_errorText = "the file is " + std::to_string(size) + " bytes long, too short for a store";
        return SQLITE_NOTADB;
    }
    int rc = openWith("file:" + uriPath(file) + "?mode=ro", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (rc == SQLITE_OK) {
        rc = checkIntegrity();
    }
    close();
    return rc;
}

int PrefsDatabase::openFileReadOnly(const std::filesystem::path& file) {
    // A WAL store needs its shared-memory file; in a folder where that cannot be made, SQLite can
    // still read the file when told that nothing else changes it ("immutable").
    int rc = SQLITE_CANTOPEN;
    for (const char* option : {"mode=ro", "immutable=1"}) {
        rc = openWith("file:" + uriPath(file) + "?" + option,
                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (rc == SQLITE_OK) {
            rc = runSteps({&PrefsDatabase::checkIntegrity});
        }
        if (rc == SQLITE_OK) {
            return rc;
        }
    }
    return rc;
}

int PrefsDatabase::openMemory() {
    const int rc = openWith(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc != SQLITE_OK) {
        return rc;
    }
    return runSteps({&PrefsDatabase::createTable, &PrefsDatabase::prepareStatements});
}

int PrefsDatabase::moveIntoMemory() {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> memory(raw, sqlite3_close_v2);
    if (rc != SQLITE_OK) {
        return fail(rc);
    }
    sqlite3_backup* backup = sqlite3_backup_init(memory.get(), "main", m_db.get(), "main");
    if (backup == nullptr) {
        return fail(sqlite3_errcode(memory.get()));
    }
    rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        return fail(rc);
    }
    close();
    m_db = std::move(memory);
    // The copy of a file that never had its table gets one.
    return runSteps({&PrefsDatabase::createTable, &PrefsDatabase::prepareStatements});
}

int PrefsDatabase::openWith(const std::string& name, int flags) {
    close();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    m_db.reset(raw);
    if (rc != SQLITE_OK) {
        fail(rc);
        close();
        return rc;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // The file may come from anywhere (a copied profile, a damaged disk): its schema must not be
    // able to run functions, nor SQL rewrite the file's internals.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    return SQLITE_OK;
}

int PrefsDatabase::runSteps(std::initializer_list<int (PrefsDatabase::*)()> steps) {
    for (auto step : steps) {
        const int rc = (this->*step)();
        if (rc != SQLITE_OK) {
            close();
            return rc;
        }
    }
    return SQLITE_OK;
}

int PrefsDatabase::refuseReadOnly() {
    if (sqlite3_db_readonly(m_db.get(), "main") != 1)
        return SQLITE_OK;
    m_errorText = "the store file is read-only";
    return SQLITE_READONLY;
}

int PrefsDatabase::configureForWriting() {
    // WAL: a commit appends to the log and returns; readers never block the writer.
    // synchronous=NORMAL: a commit is written (not synced) to the log before it returns, so it is
    // in the kernel and survives the process being killed at any moment; only a power cut or an
    // OS crash can lose the commits made since the last checkpoint, which syncs the log (the file
    // itself always stays consistent). FULL would sync on every set and cost milliseconds each.
    // wal_autocheckpoint=0: a set never stalls on a checkpoint; the game checkpoints when idle.
    return exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;");
}

int PrefsDatabase::checkIntegrity() {
    // The full check rather than quick_check: the store is a few hundred short rows, so the full
    // check costs well under a millisecond at start-up, and there is no reason to skip the parts
    // quick_check leaves out (index contents against their table, uniqueness).
    int rc = SQLITE_OK;
    Statement check = prepare("PRAGMA integrity_check", rc);
    if (rc != SQLITE_OK)
        return rc;
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW)
        return fail(rc);
    PrefsValue verdict = columnValue(check.get(), 0);
    const auto* text = std::get_if<std::string>(&verdict);
    if (text != nullptr && *text == "ok")
        return SQLITE_OK;
    m_errorText = text != nullptr ? *text : "integrity check failed";
    return SQLITE_CORRUPT;
}

int PrefsDatabase::createTable() {
    // The value column has no declared type, so SQLite keeps each value's own type (integer, real
    // or text) and a typed read can tell a value written with another type.
    return exec(
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;");
}

int PrefsDatabase::prepareStatements() {
    int rc = SQLITE_OK;
    m_select = prepare("SELECT value FROM prefs WHERE key = ?1", rc);
    if (rc == SQLITE_OK)
        m_exists = prepare("SELECT 1 FROM prefs WHERE key = ?1", rc);
    if (rc == SQLITE_OK) {
        m_upsert = prepare(
            "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
            "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
            rc);
    }
    if (rc == SQLITE_OK)
        m_deleteAll = prepare("DELETE FROM prefs", rc);
    // The file is a sound database but its "prefs" table is not ours (another program's file).
    if (rc == SQLITE_ERROR)
        rc = SQLITE_CORRUPT;
    return rc;
}

PrefsDatabase::Statement PrefsDatabase::prepare(const char* sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v3(m_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
    return Statement(raw, sqlite3_finalize);
}

int PrefsDatabase::exec(const char* sql) {
    int rc = sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? rc : fail(rc);
}

int PrefsDatabase::fail(int rc) {
    m_errorText = m_db ? sqlite3_errmsg(m_db.get()) : sqlite3_errstr(rc);
    return rc;
}

int PrefsDatabase::read(std::string_view key, PrefsValue& value) {
    value = std::monostate{};
    if (!m_select)
        return SQLITE_MISUSE;
    sqlite3_stmt* statement = m_select.get();
    int rc = bindText(statement, 1, key);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        value = columnValue(statement, 0);
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    } else {
        fail(rc);
    }
    return finish(statement, rc);
}

int PrefsDatabase::contains(std::string_view key, bool& found) {
    found = false;
    if (!m_exists)
        return SQLITE_MISUSE;
    sqlite3_stmt* statement = m_exists.get();
    int rc = bindText(statement, 1, key);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(statement);
    found = rc == SQLITE_ROW;
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    } else {
        fail(rc);
    }
    return finish(statement, rc);
}

int PrefsDatabase::write(std::string_view key, const PrefsValue& value) {
    if (!m_upsert)
        return SQLITE_MISUSE;
    sqlite3_stmt* statement = m_upsert.get();
    int rc = bindText(statement, 1, key);
    if (rc == SQLITE_OK)
        rc = bindValue(statement, 2, value);
    return rc == SQLITE_OK ? runWrite(statement) : finish(statement, fail(rc));
}

int PrefsDatabase::removeAll() {
    if (!m_deleteAll)
        return SQLITE_MISUSE;
    return runWrite(m_deleteAll.get());
}

// Outside an explicit transaction every statement commits on its own: when step returns DONE the
// write is committed to the log.
int PrefsDatabase::runWrite(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    rc = rc == SQLITE_DONE ? SQLITE_OK : fail(rc);
    return finish(statement, rc);
}

int PrefsDatabase::checkpoint() {
    if (!m_db)
        return SQLITE_MISUSE;
    int rc =
        sqlite3_wal_checkpoint_v2(m_db.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return rc == SQLITE_OK ? rc : fail(rc);
}

}  // namespace px
