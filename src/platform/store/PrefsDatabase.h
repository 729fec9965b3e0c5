#pragma once
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace px {

// A stored value as SQLite keeps it: absent (or NULL), integer, real or text.
using PrefsValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// One SQLite connection to the key-value table of the preferences store, with its statements
// prepared once so that a read or a write costs one step of a ready statement. Every operation
// returns SQLite's result code (SQLITE_OK on success); what a failure means for the game is the
// store's decision, not this class's.
class PrefsDatabase {
public:
    PrefsDatabase();
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens (creating if missing) the store file for reading and writing in WAL mode, checks its
    // integrity and prepares the statements. A file that is not a sound store gives SQLITE_CORRUPT
    // or SQLITE_NOTADB; a file that opened but cannot be written gives SQLITE_READONLY.
    int openFile(const std::filesystem::path& file);
    // Opens the store file without ever writing to it (for rescuing what a read-only disk holds).
    int openFileReadOnly(const std::filesystem::path& file);
    // An empty store that lives in memory only.
    int openMemory();
    // Copies everything this connection holds into a new in-memory store and continues on that.
    int moveIntoMemory();
    void close();

    bool isOpen() const { return m_db != nullptr; }
    // The result codes that mean the file is not a sound store (as opposed to one that cannot be
    // reached or written).
    static bool isDamage(int rc);

    // Reads the value under key; an absent key gives SQLITE_OK and std::monostate.
    int read(std::string_view key, PrefsValue& value);
    int contains(std::string_view key, bool& found);
    // Stores value under key as one committed transaction.
    int write(std::string_view key, const PrefsValue& value);
    int removeAll();
    // Copies the write-ahead log into the main file and empties the log.
    int checkpoint();

    // SQLite's description of the last failure, or the first complaint of the integrity check.
    const std::string& errorText() const { return m_errorText; }

private:
    int probeExisting(const std::filesystem::path& file);
    int openWith(const std::string& name, int flags);
    // Runs the steps in order up to the first failure, which closes the connection.
    int runSteps(std::initializer_list<int (PrefsDatabase::*)()> steps);
    int refuseReadOnly();
    int configureForWriting();
    int checkIntegrity();
    int createTable();
    int prepareStatements();
    int exec(const char* sql);
    int fail(int rc);
    int runWrite(sqlite3_stmt* statement);

    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    Statement prepare(const char* sql, int& rc);

    // Declared before the statements so that they are finalised before the connection closes.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_db;
    Statement m_select;
    Statement m_exists;
    Statement m_upsert;
    Statement m_deleteAll;
    std::string m_errorText;
};

}  // namespace px
