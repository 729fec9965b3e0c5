#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/store/PrefsDatabase.h"

namespace px {

// The platform's preferences store: typed values (32-bit int, 32-bit float, string) under string
// keys, kept between runs in one SQLite file, prefs.sqlite, in the game's data folder.
//
// Every set is committed before it returns and survives the process being killed right after.
// Reading a key that is absent, or that holds a value of another type, gives the default.
//
// The store never stops play. A damaged file is moved aside and the store starts empty; a file
// that cannot be written (read-only folder, full disk) is reported once and the store carries on
// in memory from what it could read, so values set during the run still read back. Either way
// lastProblem() holds a message for the player.
//
// Main thread only.
class PrefsStore {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";

    // Opens (creating it and its folder) dataDir/prefs.sqlite. An empty dataDir means there is no
    // place to keep progress: the store runs in memory and says so in lastProblem().
    explicit PrefsStore(const std::filesystem::path& dataDir);
    // Checkpoints, so that the next start finds everything in the main file.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // $XDG_DATA_HOME/pylonix, else ~/.local/share/pylonix; empty when no home folder is known.
    static std::filesystem::path defaultDataDir();

    // The store the game plays with. Whoever opens the game's store sets it; a store that is
    // destroyed while current clears it. With none set, a memory-only store stands in (reported
    // once), so callers never meet a missing store.
    static PrefsStore& current();
    static void setCurrent(PrefsStore* store);
    // Whether someone has set the current store (else current() is the memory stand-in).
    static bool hasCurrent();

    int getInt(std::string_view key) const { return getInt(key, 0); }
    int getInt(std::string_view key, int defaultValue) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    bool hasKey(std::string_view key) const;

    // Each returns true once the change is committed to the file. False means it was not: the
    // file takes no writes and the change lives in memory for this run only (lastProblem() says
    // why), or SQLite refused the value itself (too big; logged). A NaN float is kept by SQLite
    // as no value and reads back as the default.
    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);
    bool setString(std::string_view key, std::string_view value);
    // Removes every key.
    bool deleteAll();

    // Changes with every set and delete, and no two stores ever share one: whoever keeps a value
    // read from the store reads it again only when the current store's stamp is not the one it
    // read it under.
    uint64_t stamp() const { return m_stamp; }

    // Moves the write-ahead log into the main file and syncs both: the game calls this when idle,
    // paused or closing. Returns false if it could not (the values stay safe in the log).
    bool checkpoint();

    // The player-facing text of the last thing that went wrong with saved data, or empty.
    const std::string& lastProblem() const { return m_lastProblem; }
    // The kind of that problem ("damaged", "unwritable", "no-folder"), for a screen that words
    // it in the player's language; empty when there is none.
    const std::string& lastProblemKind() const { return m_lastProblemKind; }
    // False once the store keeps its values in memory only.
    bool isSavingToDisk() const { return m_onDisk; }
    // The store file (empty for a store that never had a folder).
    const std::filesystem::path& filePath() const { return m_file; }

private:
    PrefsStore();  // memory only: the stand-in used by current()

    void open();
    void openFresh();
    void continueInMemoryFromFile(int rc, const std::string& detail);
    void continueInMemory();
    bool write(std::string_view key, const PrefsValue& value);
    // Applies one change to the file while it takes writes, else to the copy in memory. True
    // only when the change is committed to the file.
    bool change(std::string_view operation, std::string_view key,
                const std::function<int(PrefsDatabase&)>& apply);
    void afterWriteFailure(int rc);
    PrefsValue read(std::string_view key) const;
    // Logs one error line and keeps message for the player.
    void report(std::string_view operation, std::string_view problem, const std::string& message,
                const std::string& detail);

    std::filesystem::path m_file;
    // Reads keep no state of the store, but they step SQLite's prepared statements.
    mutable PrefsDatabase m_db;
    bool m_onDisk = false;
    std::string m_lastProblem;
    std::string m_lastProblemKind;
    mutable bool m_readFailureReported = false;
    uint64_t m_stamp = 0;
    bool m_checkpointFailureReported = false;
};

}  // namespace px
