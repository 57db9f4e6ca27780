/*
 * Checks a settings store kept in a SQLite file, where a key holds text, an integer or a float.
 * The basic tests write through one store, close it and open another on the same folder to see
 * what was kept. Others kill a writing process, damage the database file or give a folder that
 * cannot exist, and check that committed values survive, that a damaged file is set aside and that
 * the store still works in memory. The files are also looked at directly for their names, modes
 * and bytes.
 */
#include "platform/storage/SettingsStore.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "platform/storage/StorageTestFolder.h"

namespace platform::storage {
namespace {

using testing::OnlyNameStartingWith;
using testing::ReadRaw;
using testing::WriteRaw;
using Value = std::variant<std::string, std::int64_t, double>;

// The type held in value decides which setter writes the entry and which getter must give it back.
struct StoredValue {
    const char* label;
    std::string key;
    Value value;
};

// Built once and shared, so the writing and the checking loops see the same entries. Strings with
// a NUL need an explicit length: the 6 in the UTF-8 entry counts a, NUL, b and the three bytes of
// the euro sign. The keys are chosen to break code that builds SQL from text or stops at a NUL.
const std::vector<StoredValue>& StoredValues() {
    static const std::vector<StoredValue> values = {
        {"text", "greeting", std::string("hello")},
        {"empty text", "empty", std::string()},
        {"text with NUL and UTF-8", "bytes", std::string("a\0b\xe2\x82\xac", 6)},
        {"largest int", "max", std::numeric_limits<std::int64_t>::max()},
        {"smallest int", "min", std::numeric_limits<std::int64_t>::min()},
        {"zero int", "zero", std::int64_t{0}},
        {"float", "volume", 0.75},
        {"infinite float", "far", std::numeric_limits<double>::infinity()},
        {"NaN float", "nan", std::numeric_limits<double>::quiet_NaN()},
        {"key that reads like SQL", "x'); DROP TABLE prefs; --", std::string("still here")},
        {"empty key", "", std::int64_t{7}},
        {"key with NUL", std::string("k\0k", 3), 2.5},
    };
    return values;
}

// Calls the setter that matches the held type; if constexpr drops the other branches, which would
// not compile for that type.
void Store(SettingsStore& store, const StoredValue& entry) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                store.SetString(entry.key, v);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                store.SetInt(entry.key, v);
            } else {
                store.SetFloat(entry.key, v);
            }
        },
        entry.value);
}

// Reads the entry through all three slots: its own gives the value, the others the default.
void ExpectStored(const SettingsStore& store, const StoredValue& entry) {
    SCOPED_TRACE(entry.label);
    EXPECT_TRUE(store.HasKey(entry.key));
    const std::string textDefault = "text default";
    // None of the defaults occurs among the stored values. If one did, a getter that wrongly read
    // another slot could not be told from one that returned its default.
    const std::int64_t intDefault = -77;
    const double floatDefault = -0.5;
    if (const auto* text = std::get_if<std::string>(&entry.value)) {
        EXPECT_EQ(store.GetString(entry.key, textDefault), *text);
    } else {
        EXPECT_EQ(store.GetString(entry.key, textDefault), textDefault);
    }
    if (const auto* number = std::get_if<std::int64_t>(&entry.value)) {
        EXPECT_EQ(store.GetInt(entry.key, intDefault), *number);
    } else {
        EXPECT_EQ(store.GetInt(entry.key, intDefault), intDefault);
    }
    if (const auto* real = std::get_if<double>(&entry.value)) {
        const double read = store.GetFloat(entry.key, floatDefault);
        // NaN is unequal to itself, so an equality check would fail even when the value was kept
        // correctly.
        if (std::isnan(*real)) {
            EXPECT_TRUE(std::isnan(read));
        } else {
            EXPECT_EQ(read, *real);
        }
    } else {
        EXPECT_EQ(store.GetFloat(entry.key, floatDefault), floatDefault);
    }
}

class SettingsStoreTest : public testing::StorageTestFolder {};

TEST_F(SettingsStoreTest, ValuesSurviveAReopenInTheirOwnSlot) {
    {
        SettingsStore store(Temp());
        EXPECT_TRUE(store.IsPersistent());
        for (const auto& entry : StoredValues()) {
            Store(store, entry);
        }
        // The first round reads through the store that wrote; the one after the reopen repeats the
        // same checks on what reached the file.
        for (const auto& entry : StoredValues()) {
            ExpectStored(store, entry);
        }
    }
    SettingsStore reopened(Temp());
    for (const auto& entry : StoredValues()) {
        ExpectStored(reopened, entry);
    }
    EXPECT_FALSE(reopened.HasKey("never written"));
    EXPECT_EQ(reopened.GetString("never written", "d"), "d");
    EXPECT_EQ(reopened.GetInt("never written", 3), 3);
    EXPECT_EQ(reopened.GetFloat("never written", 1.5), 1.5);
    EXPECT_EQ(reopened.FilePath(), Temp() / "settings.db");
    EXPECT_TRUE(Errors().empty());
}

// Does not report a failed stat itself; the 0 it returns then fails the comparison with 0600.
mode_t SettingsStoreTestModeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// Its values include the login state: the database and its journal are the owner's alone,
// whatever the umask, and an older database open to all is narrowed.
TEST_F(SettingsStoreTest, TheDatabaseIsReadableByTheOwnerOnly) {
    const mode_t previousMask = ::umask(0);
    {
        SettingsStore store(Temp());
        // The write comes before the checks so that the write-ahead log exists. They run while the
        // store is still open because SQLite normally deletes that file when the last connection
        // closes.
        store.SetString("session", "x");
        EXPECT_EQ(SettingsStoreTestModeOf(Temp() / "settings.db"), 0600u);
        EXPECT_EQ(SettingsStoreTestModeOf(Temp() / "settings.db-wal"), 0600u);
    }
    // Widens the closed database to 0777; reopening must bring it back to 0600 and still find the
    // value.
    std::filesystem::permissions(Temp() / "settings.db", std::filesystem::perms::all);
    SettingsStore reopened(Temp());
    EXPECT_EQ(reopened.GetString("session", ""), "x");
    EXPECT_EQ(SettingsStoreTestModeOf(Temp() / "settings.db"), 0600u);
    ::umask(previousMask);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SettingsStoreTest, OverwritesAndDeletesSurviveAReopen) {
    {
        SettingsStore store(Temp());
        store.SetInt("slot changes", 1);
        // A key has one slot at a time: writing text removes the integer, so GetInt below gives
        // its default of 5 rather than the old 1.
        store.SetString("slot changes", "now text");
        store.SetInt("counter", 1);
        store.SetInt("counter", 2);
        store.SetFloat("deleted", 1.5);
        store.DeleteKey("deleted");
        store.DeleteKey("was never there");
        store.Save();
    }
    {
        SettingsStore store(Temp());
        EXPECT_EQ(store.GetInt("slot changes", 5), 5);
        EXPECT_EQ(store.GetString("slot changes"), "now text");
        EXPECT_EQ(store.GetInt("counter"), 2);
        EXPECT_FALSE(store.HasKey("deleted"));
        EXPECT_EQ(store.GetFloat("deleted", 2.0), 2.0);

        // The clearing must not affect what is written after it, so the last store finds this one
        // key and none of the older ones.
        store.DeleteAll();
        store.SetString("after clear", "kept");
    }
    SettingsStore store(Temp());
    EXPECT_FALSE(store.HasKey("slot changes"));
    EXPECT_FALSE(store.HasKey("counter"));
    EXPECT_EQ(store.GetString("after clear"), "kept");
    EXPECT_TRUE(Errors().empty());
}

// The child writes keys one after another and reports each key once its setter returned;
// after SIGKILL every reported key must be there.
TEST_F(SettingsStoreTest, KilledWriterLosesNoCommittedValue) {
    // An upper bound, so that the child ends by itself if it is never killed; that run then fails
    // at the WIFSIGNALED check.
    constexpr std::int32_t kMaxWrites = 100000;
    constexpr int kReportsBeforeKill = 300;
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child opens its own store after the fork, since a SQLite connection must not be carried
    // across one. It leaves through _exit, so it runs neither the destructors nor the exit
    // handlers inherited from the test process.
    if (child == 0) {
        ::close(reports[0]);
        SettingsStore store(Temp());
        for (std::int32_t i = 0; i < kMaxWrites; ++i) {
            const std::string key = "key" + std::to_string(i);
            if (i % 2 == 0) {
                store.SetInt(key, std::int64_t{i} * 7);
            } else {
                store.SetString(key, "value " + std::to_string(i));
            }
            // The report must follow the setter: sent earlier, it could name a key whose value was
            // not yet committed. Four bytes go into a pipe in one piece, so the parent never reads
            // half a number.
            if (::write(reports[1], &i, sizeof i) != sizeof i) {
                ::_exit(2);
            }
        }
        ::_exit(0);
    }
    ::close(reports[1]);

    std::vector<std::int32_t> committed;
    bool killed = false;
    std::int32_t key = 0;
    // Reading goes on after the kill, because reports already in the pipe also count as promises.
    // The loop ends at end of file, which comes only because the parent closed its own copy of the
    // write end; with that open, read would wait forever.
    while (::read(reports[0], &key, sizeof key) == sizeof key) {
        committed.push_back(key);
        if (!killed && committed.size() == kReportsBeforeKill) {
            ASSERT_EQ(::kill(child, SIGKILL), 0);
            killed = true;
        }
    }
    ::close(reports[0]);
    int status = 0;
    // Waits until the child is gone before the store is opened, so that it no longer holds the
    // database. WIFSIGNALED then proves that it was cut off and did not simply finish.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer finished before it could be killed";
    ASSERT_GE(committed.size(), static_cast<std::size_t>(kReportsBeforeKill));

    SettingsStore store(Temp());
    // Reports must run 0, 1, 2 and so on without a gap. Values are recomputed from the number:
    // key4 must hold 28 and key5 the text "value 5". A key written but not yet reported at the
    // kill may exist or not, so it is not checked.
    for (std::size_t n = 0; n < committed.size(); ++n) {
        const std::int32_t i = committed[n];
        ASSERT_EQ(i, static_cast<std::int32_t>(n)) << "reports out of order";
        const std::string name = "key" + std::to_string(i);
        if (i % 2 == 0) {
            ASSERT_EQ(store.GetInt(name, -1), std::int64_t{i} * 7) << name;
        } else {
            ASSERT_EQ(store.GetString(name), "value " + std::to_string(i)) << name;
        }
    }
    EXPECT_TRUE(Errors().empty());
}

struct Damage {
    const char* label;
    // Turns the store's file (already holding a few values) into a damaged one.
    void (*apply)(const std::filesystem::path& file);
};

const Damage kDamages[] = {
    {"garbage instead of a database",
     [](const std::filesystem::path& file) { testing::WriteRaw(file, std::string(5000, 'g')); }},
    {"database header followed by garbage",
     [](const std::filesystem::path& file) {
         // The length of 16 includes the NUL that ends SQLite's file signature, so the file passes
         // for a database at first sight and fails only on what follows.
         testing::WriteRaw(file, std::string("SQLite format 3\0", 16) + std::string(8192, '\xab'));
     }},
    {"table page overwritten",
     [](const std::filesystem::path& file) {
         std::string bytes = testing::ReadRaw(file);
         // This returns from the lambda only, not from the test. The overwritten range, bytes 4096
         // to 8191, is the second page at SQLite's default page size, so the header on the first
         // page stays intact.
         ASSERT_GE(bytes.size(), 8192u);
         std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xff');
         testing::WriteRaw(file, bytes);
     }},
};

TEST_F(SettingsStoreTest, DamagedDatabaseIsMovedAsideAndAnEmptyStoreStarts) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.label);
        const std::filesystem::path folder = Temp() / damage.label;
        {
            SettingsStore store(folder);
            // Fifty values of 100 characters come to 5000 bytes, more than one page of 4096 holds,
            // so there is table content beyond the first page to overwrite.
            for (int i = 0; i < 50; ++i) {
                store.SetString("before " + std::to_string(i), std::string(100, 'v'));
            }
        }
        damage.apply(folder / "settings.db");
        // Taken before the next store opens, to compare with the file that is set aside.
        const std::string damaged = ReadRaw(folder / "settings.db");
        const std::size_t errorsBefore = Errors().size();

        {
            SettingsStore store(folder);
            // The replacement must be a real file again, not the fallback in memory, which is why
            // "after" has to survive the next reopen.
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_FALSE(store.HasKey("before 0"));
            store.SetString("after", "fresh");
        }
        SettingsStore reopened(folder);
        EXPECT_EQ(reopened.GetString("after"), "fresh");

        const std::string aside = OnlyNameStartingWith(folder, "settings.db.corrupt-");
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(ReadRaw(folder / aside), damaged);
        // The prefix searched for holds no digit, so a digit has to come from the part added after
        // it.
        EXPECT_NE(aside.find_first_of("0123456789"), std::string::npos);

        // One error for two openings: the second finds a sound database. The line must name both
        // the original path and the new name, so that the old file can be found.
        ASSERT_EQ(Errors().size(), errorsBefore + 1);
        const std::string line = Errors().back();
        EXPECT_NE(line.find((folder / "settings.db").string()), std::string::npos) << line;
        EXPECT_NE(line.find(aside), std::string::npos) << line;
    }
}

TEST_F(SettingsStoreTest, UnusableFolderKeepsValuesInMemoryForTheRun) {
    WriteRaw(Temp() / "not a folder", "x");
    // A regular file stands where a parent folder is needed, so the folder cannot be created.
    SettingsStore store(Temp() / "not a folder" / "prefs");
    EXPECT_FALSE(store.IsPersistent());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("settings last only until the program ends"), std::string::npos);

    // Setting and reading still work without a file, and the file in the way must stay untouched.
    store.SetInt("starts", 3);
    EXPECT_EQ(store.GetInt("starts"), 3);
    EXPECT_EQ(ReadRaw(Temp() / "not a folder"), "x");
}

}  // namespace
}  // namespace platform::storage
