#include "platform/storage/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/engine/PlatformLog.h"
#include "platform/storage/internal/FileOps.h"

namespace platform::storage {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::PlatformLog;

constexpr const char* kFileName = "settings.db";

enum class Slot : int { Text = 0, Int = 1, Float = 2 };

enum StatementId : std::size_t { kPut, kGet, kHas, kDelete, kDeleteAll, kStatementCount };

constexpr std::array<const char*, kStatementCount> kStatementSql = {
    "INSERT OR REPLACE INTO prefs (key, slot, value) VALUES (?1, ?2, ?3)",
    "SELECT slot, value FROM prefs WHERE key = ?1",
    "SELECT 1 FROM prefs WHERE key = ?1",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
};

struct Failure {
    int code;
    std::string message;
};

bool IsCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Another process holding the file, or a full memory, says nothing about the file itself.
bool BlamesTheFile(int code) {
    const int primary = code & 0xff;
    return primary != SQLITE_BUSY && primary != SQLITE_LOCKED && primary != SQLITE_NOMEM;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty text must stay a text.
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_STATIC, SQLITE_UTF8);
}

std::string Quoted(std::string_view key) {
    return "key \"" + std::string(key) + "\"";
}

// Resets a statement after use so that it holds no locks and no bound references.
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : _statement(statement) {}
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    ~Use() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    sqlite3_stmt* Get() const { return _statement; }

private:
    sqlite3_stmt* _statement;
};

// The store holds the player's settings and login state: the database is created 0600 (its
// journal files take the database's mode) and an older one is narrowed to it.
void RestrictToOwner(const std::string& target) {
    if (target == ":memory:") {
        return;
    }
    const int fd = ::open(target.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        ::chmod((target + suffix).c_str(), 0600);  // absent files are fine
    }
}

}  // namespace

struct SettingsStore::Impl {
    fs::path file;
    sqlite3* db = nullptr;
    bool persistent = false;
    std::array<sqlite3_stmt*, kStatementCount> statements{};

    explicit Impl(const fs::path& folder) : file(folder / kFileName) {
        std::error_code ec;
        fs::create_directories(folder, ec);  // a failure shows as a failed open below
        if (auto failure = Open(file.string())) {
            if (!BlamesTheFile(failure->code) || !fs::is_regular_file(file, ec)) {
                FallBackToMemory(failure->message);
                return;
            }
            ReplaceFile(failure->message);
        }
    }

    ~Impl() { Close(); }

    void Close() {
        for (auto*& statement : statements) {
            sqlite3_finalize(statement);
            statement = nullptr;
        }
        sqlite3_close(db);
        db = nullptr;
    }

    std::optional<Failure> Fail() {
        Failure failure{sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
        Close();
        return failure;
    }

    // Runs a statement that may return one row and gives its first column as text.
    int Query(const char* sql, std::string& firstColumn) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW) {
                const auto* text = sqlite3_column_text(statement, 0);
                firstColumn = text ? reinterpret_cast<const char*>(text) : "";
                rc = SQLITE_OK;
            } else if (rc == SQLITE_DONE) {
                rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(statement);
        return rc;
    }

    // Opens and checks the database at `target` (a path or ":memory:"). On failure the
    // connection is closed again and the cause returned.
    std::optional<Failure> Open(const std::string& target) {
        RestrictToOwner(target);
        int rc = sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
        if (rc != SQLITE_OK) {
            return Fail();
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        std::string answer;
        // A file system without shared memory keeps the rollback journal; with full sync
        // that is just as durable, so the answer is not checked.
        if (Query("PRAGMA journal_mode=WAL", answer) != SQLITE_OK ||
            Query("PRAGMA synchronous=FULL", answer) != SQLITE_OK) {
            return Fail();
        }
        if (Query("PRAGMA quick_check", answer) != SQLITE_OK) {
            return Fail();
        }
        if (answer != "ok") {
            Close();
            return Failure{SQLITE_CORRUPT, "integrity check: " + answer};
        }
        if (sqlite3_exec(db,
                         "CREATE TABLE IF NOT EXISTS prefs ("
                         "key TEXT PRIMARY KEY NOT NULL, slot INTEGER NOT NULL, value)",
                         nullptr, nullptr, nullptr) != SQLITE_OK) {
            return Fail();
        }
        // Preparing every statement now also proves that a found table has our columns.
        for (std::size_t i = 0; i < kStatementCount; ++i) {
            if (sqlite3_prepare_v3(db, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT,
                                   &statements[i], nullptr) != SQLITE_OK) {
                return Fail();
            }
        }
        persistent = target != ":memory:";
        return std::nullopt;
    }

    // With the connection closed: moves the unusable file aside and starts a new one.
    void ReplaceFile(const std::string& reason) {
        fs::path aside;
        try {
            aside = internal::MoveAside(file);
        } catch (const std::system_error& e) {
            FallBackToMemory(reason + "; " + e.what());
            return;
        }
        // A journal left by the old file must not be replayed into the new one.
        std::error_code ec;
        fs::path wal = file;
        wal += "-wal";
        if (fs::exists(wal, ec)) {
            fs::path walAside = aside;
            walAside += "-wal";
            fs::rename(wal, walAside, ec);
        }
        fs::path shm = file;
        shm += "-shm";
        fs::remove(shm, ec);
        PlatformLog::Write(LogLevel::Error, "Settings store '" + file.string() +
                                                "' could not be read (" + reason +
                                                "); moved it to '" + aside.string() +
                                                "' and started an empty store");
        if (auto failure = Open(file.string())) {
            FallBackToMemory(failure->message);
        }
    }

    void FallBackToMemory(const std::string& reason) {
        PlatformLog::Write(LogLevel::Error, "Settings store cannot use '" + file.string() + "' (" +
                                                reason +
                                                "); settings last only until the program ends");
        if (auto failure = Open(":memory:")) {
            PlatformLog::Write(LogLevel::Error,
                               "Settings store has no database at all (" + failure->message + ")");
        }
        persistent = false;
    }

    // Handles a failed step: damage found while running replaces the file (its values are
    // gone for this store, kept in the moved file); anything else is logged.
    void OnStepFailure(int rc, const std::string& what) {
        const std::string reason = sqlite3_errmsg(db);
        if (IsCorruption(rc) && persistent) {
            Close();
            ReplaceFile(reason);
            return;
        }
        PlatformLog::Write(LogLevel::Error,
                           "Settings store could not " + what + " (" + reason + ")");
    }

    // Runs a statement that changes the store; retried once on a new file after damage.
    template <class Bind>
    void Change(StatementId id, const std::string& what, Bind bind) {
        for (int attempt = 0; attempt < 2 && db; ++attempt) {
            int rc = SQLITE_OK;
            {
                Use statement(statements[id]);
                bind(statement.Get());
                rc = sqlite3_step(statement.Get());
            }
            if (rc == SQLITE_DONE) {
                return;
            }
            const bool wasPersistent = persistent;
            OnStepFailure(rc, what);
            if (!IsCorruption(rc) || !wasPersistent) {
                return;
            }
        }
    }

    // Reads a key's value when it is held in `wanted`; `extract` checks the stored column.
    template <class T, class Extract>
    T Read(std::string_view key, Slot wanted, T fallback, Extract extract) {
        if (!db) {
            return fallback;
        }
        int rc = SQLITE_OK;
        {
            Use statement(statements[kGet]);
            BindText(statement.Get(), 1, key);
            rc = sqlite3_step(statement.Get());
            if (rc == SQLITE_ROW) {
                if (sqlite3_column_int(statement.Get(), 0) != static_cast<int>(wanted)) {
                    return fallback;
                }
                std::optional<T> value = extract(statement.Get());
                return value ? std::move(*value) : fallback;
            }
        }
        if (rc != SQLITE_DONE) {
            OnStepFailure(rc, "read " + Quoted(key));
        }
        return fallback;
    }
};

SettingsStore::SettingsStore(const fs::path& folder) : _impl(std::make_unique<Impl>(folder)) {}
SettingsStore::~SettingsStore() = default;
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    _impl->Change(kPut, "write " + Quoted(key), [&](sqlite3_stmt* statement) {
        BindText(statement, 1, key);
        sqlite3_bind_int(statement, 2, static_cast<int>(Slot::Text));
        BindText(statement, 3, value);
    });
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _impl->Read(key, Slot::Text, std::string(defaultValue),
                       [](sqlite3_stmt* statement) -> std::optional<std::string> {
                           if (sqlite3_column_type(statement, 1) != SQLITE_TEXT) {
                               return std::nullopt;
                           }
                           const auto* text = sqlite3_column_text(statement, 1);
                           const int size = sqlite3_column_bytes(statement, 1);
                           return std::string(reinterpret_cast<const char*>(text),
                                              static_cast<std::size_t>(size));
                       });
}

void SettingsStore::SetInt(std::string_view key, std::int64_t value) {
    _impl->Change(kPut, "write " + Quoted(key), [&](sqlite3_stmt* statement) {
        BindText(statement, 1, key);
        sqlite3_bind_int(statement, 2, static_cast<int>(Slot::Int));
        sqlite3_bind_int64(statement, 3, value);
    });
}

std::int64_t SettingsStore::GetInt(std::string_view key, std::int64_t defaultValue) const {
    return _impl->Read(key, Slot::Int, defaultValue,
                       [](sqlite3_stmt* statement) -> std::optional<std::int64_t> {
                           if (sqlite3_column_type(statement, 1) != SQLITE_INTEGER) {
                               return std::nullopt;
                           }
                           return sqlite3_column_int64(statement, 1);
                       });
}

void SettingsStore::SetFloat(std::string_view key, double value) {
    _impl->Change(kPut, "write " + Quoted(key), [&](sqlite3_stmt* statement) {
        BindText(statement, 1, key);
        sqlite3_bind_int(statement, 2, static_cast<int>(Slot::Float));
        sqlite3_bind_double(statement, 3, value);
    });
}

double SettingsStore::GetFloat(std::string_view key, double defaultValue) const {
    return _impl->Read(key, Slot::Float, defaultValue,
                       [](sqlite3_stmt* statement) -> std::optional<double> {
                           switch (sqlite3_column_type(statement, 1)) {
                               case SQLITE_FLOAT:
                                   return sqlite3_column_double(statement, 1);
                               case SQLITE_NULL:
                                   // SQLite keeps a NaN as NULL.
                                   return std::numeric_limits<double>::quiet_NaN();
                               default:
                                   return std::nullopt;
                           }
                       });
}

bool SettingsStore::HasKey(std::string_view key) const {
    if (!_impl->db) {
        return false;
    }
    int rc = SQLITE_OK;
    {
        Use statement(_impl->statements[kHas]);
        BindText(statement.Get(), 1, key);
        rc = sqlite3_step(statement.Get());
    }
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc != SQLITE_DONE) {
        _impl->OnStepFailure(rc, "look up " + Quoted(key));
    }
    return false;
}

void SettingsStore::DeleteKey(std::string_view key) {
    _impl->Change(kDelete, "delete " + Quoted(key),
                  [&](sqlite3_stmt* statement) { BindText(statement, 1, key); });
}

void SettingsStore::DeleteAll() {
    _impl->Change(kDeleteAll, "delete all keys", [](sqlite3_stmt*) {});
}

void SettingsStore::Save() {
    // Every change was committed with a full sync when it was made.
}

const fs::path& SettingsStore::FilePath() const {
    return _impl->file;
}

bool SettingsStore::IsPersistent() const {
    return _impl->persistent;
}

}  // namespace platform::storage
