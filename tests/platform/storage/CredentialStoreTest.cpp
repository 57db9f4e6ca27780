/*
 * Checks a store that keeps named secrets in an encrypted vault file beside a 32-byte key file.
 * Most tests close one store and open another on the same folder, so that the second depends on
 * what the first left on disk. Between the two, some tests damage the vault, swap the key or widen
 * file permissions, then check what is recovered, what is moved aside and what is logged. The log
 * is also searched for the secret, since error paths must not print it.
 */
#include "platform/storage/CredentialStore.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/storage/StorageTestFolder.h"

namespace platform::storage {
namespace {

using testing::OnlyNameStartingWith;
using testing::ReadRaw;
using testing::WriteRaw;

constexpr const char* kKeyName = "migration.token";
constexpr const char* kSecret = "s3cret-Migration-Token-4711";

// Keeps only the permission bits of the mode. When stat fails the test is marked as failed and 0
// is returned, which equals none of the modes expected here.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        ADD_FAILURE() << "cannot stat " << path;
        return 0;
    }
    return info.st_mode & 0777;
}

class CredentialStoreTest : public testing::StorageTestFolder {
protected:
    std::filesystem::path Vault() const { return Temp() / "credentials" / "credentials.vault"; }
    std::filesystem::path KeyFile() const { return Temp() / "credentials" / "credentials.key"; }

    // Sees only the lines logged so far, so it belongs at the end of a test. It looks for kSecret
    // alone, not for the other values a test stores.
    void ExpectNoSecretInLog() const {
        for (const auto& line : Lines()) {
            EXPECT_EQ(line.text.find(kSecret), std::string::npos) << line.text;
        }
    }
};

TEST_F(CredentialStoreTest, PutReadAndDelete) {
    CredentialStore store(Temp() / "credentials");
    EXPECT_EQ(store.Read(kKeyName), std::nullopt);
    EXPECT_TRUE(store.Put(kKeyName, "first"));
    // The second Put on the same name replaces the first value without an error.
    EXPECT_TRUE(store.Put(kKeyName, kSecret));
    EXPECT_EQ(store.Read(kKeyName), kSecret);
    // An empty value counts as stored: Read gives an empty string for it, while a name that is
    // absent gives nullopt.
    EXPECT_TRUE(store.Put("empty", ""));
    EXPECT_EQ(store.Read("empty"), "");
    EXPECT_TRUE(store.Delete(kKeyName));
    // Deleting a name that was never stored also reports success.
    EXPECT_TRUE(store.Delete("never stored"));
    EXPECT_EQ(store.Read(kKeyName), std::nullopt);
    EXPECT_EQ(store.Read("empty"), "");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CredentialStoreTest, ValuesSurviveANewInstance) {
    // The explicit length of 10 keeps the whole value: four letters, the NUL, four letters and the
    // 0xff byte. Without it the string would end at the NUL after "pass".
    const std::string binary("pass\0word\xff", 10);
    const std::string longToken(5000, 't');
    {
        CredentialStore store(Temp() / "credentials");
        ASSERT_TRUE(store.Put("password", binary));
        ASSERT_TRUE(store.Put("google", longToken));
        ASSERT_TRUE(store.Put("apple", "gone soon"));
    }
    {
        CredentialStore store(Temp() / "credentials");
        EXPECT_EQ(store.Read("password"), binary);
        EXPECT_EQ(store.Read("google"), longToken);
        ASSERT_TRUE(store.Delete("apple"));
    }
    // A third instance shows that the deletion made by the second one reached the disk and left
    // the other entries alone.
    CredentialStore store(Temp() / "credentials");
    EXPECT_EQ(store.Read("apple"), std::nullopt);
    EXPECT_EQ(store.Read("password"), binary);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CredentialStoreTest, FilesRevealNothingAndAreOwnerOnly) {
    // Owner-only must not depend on the process's umask.
    const mode_t previousMask = ::umask(0);
    {
        CredentialStore store(Temp() / "credentials");
        ASSERT_TRUE(store.Put(kKeyName, kSecret));
        ASSERT_TRUE(store.Put("password", "hunter2-hunter2"));
    }
    ::umask(previousMask);

    EXPECT_EQ(ModeOf(Temp() / "credentials"), 0700u);
    EXPECT_EQ(ModeOf(KeyFile()), 0600u);
    EXPECT_EQ(ModeOf(Vault()), 0600u);
    EXPECT_EQ(std::filesystem::file_size(KeyFile()), 32u);

    const std::string vault = ReadRaw(Vault());
    // The entry names are searched for as well as the values, so the vault must hide which
    // credentials exist. "hunter2" is half of the stored password and would also catch a value
    // that is only partly visible.
    for (const std::string clear : {kSecret, kKeyName, "hunter2", "password"}) {
        EXPECT_EQ(vault.find(clear), std::string::npos) << clear;
    }

    // A fresh nonce per entry: rewriting the same values gives other bytes.
    CredentialStore store(Temp() / "credentials");
    ASSERT_TRUE(store.Put(kKeyName, kSecret));
    EXPECT_NE(ReadRaw(Vault()), vault);
    // The exact list also shows that rewriting the vault leaves no temporary file behind.
    EXPECT_EQ(testing::NamesIn(Temp() / "credentials"),
              (std::vector<std::string>{"credentials.key", "credentials.vault"}));
    ExpectNoSecretInLog();
}

// Each damage receives both paths and changes one of the files; the lambdas capture nothing, so
// they convert to plain function pointers.
struct VaultDamage {
    const char* label;
    void (*apply)(const std::filesystem::path& vault, const std::filesystem::path& key);
};

const VaultDamage kVaultDamages[] = {
    {"garbage", [](const std::filesystem::path& vault,
                   const std::filesystem::path&) { WriteRaw(vault, "not a vault at all"); }},
    {"one byte flipped",
     [](const std::filesystem::path& vault, const std::filesystem::path&) {
         std::string bytes = ReadRaw(vault);
         // Flips the lowest bit of the fifth byte from the end. The length stays the same, so only
         // a check of the content can notice it.
         bytes[bytes.size() - 5] = static_cast<char>(bytes[bytes.size() - 5] ^ 0x01);
         WriteRaw(vault, bytes);
     }},
    {"cut short",
     [](const std::filesystem::path& vault, const std::filesystem::path&) {
         const std::string bytes = ReadRaw(vault);
         WriteRaw(vault, bytes.substr(0, bytes.size() - 10));
     }},
    {"sealed with another key",
     [](const std::filesystem::path&, const std::filesystem::path& key) {
         // The replacement has the right length of 32 bytes, so this case differs from the 5-byte
         // key file in BadKeyFileIsReplaced: the key looks usable, but the vault cannot be opened
         // with it.
         WriteRaw(key, std::string(32, 'k'));
     }},
};

TEST_F(CredentialStoreTest, UnreadableVaultIsMovedAsideAndTheStoreStartsEmpty) {
    for (const VaultDamage& damage : kVaultDamages) {
        SCOPED_TRACE(damage.label);
        // The label doubles as the folder name, which gives every damage its own store and keeps
        // the files set aside by earlier cases out of the search below.
        const std::filesystem::path folder = Temp() / damage.label;
        {
            CredentialStore store(folder);
            ASSERT_TRUE(store.Put(kKeyName, kSecret));
        }
        damage.apply(folder / "credentials.vault", folder / "credentials.key");
        // Read after the damage and before the next store opens, as this is the content that must
        // turn up unchanged under the new name. In the case of the other key it is the intact
        // vault.
        const std::string damaged = ReadRaw(folder / "credentials.vault");
        const std::size_t errorsBefore = Errors().size();

        {
            CredentialStore store(folder);
            EXPECT_EQ(store.Read(kKeyName), std::nullopt);
            EXPECT_TRUE(store.Put("after", "fresh"));
        }
        CredentialStore store(folder);
        EXPECT_EQ(store.Read("after"), "fresh");
        EXPECT_EQ(store.Read(kKeyName), std::nullopt);

        const std::string aside = OnlyNameStartingWith(folder, "credentials.vault.corrupt-");
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(ReadRaw(folder / aside), damaged);
        // Two stores were opened since the count was taken but only one error was added: the
        // second found the fresh vault in order.
        ASSERT_EQ(Errors().size(), errorsBefore + 1);
        EXPECT_NE(Errors().back().find(aside), std::string::npos) << Errors().back();
    }
    ExpectNoSecretInLog();
}

TEST_F(CredentialStoreTest, BadKeyFileIsReplaced) {
    std::filesystem::create_directories(Temp() / "credentials");
    // Five bytes, which is the count the error message below must state.
    WriteRaw(KeyFile(), "short");
    {
        CredentialStore store(Temp() / "credentials");
        // The error is already there before any Put or Read, so the key file is checked while the
        // store is constructed.
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find("holds 5 bytes instead of 32"), std::string::npos);
        ASSERT_TRUE(store.Put(kKeyName, kSecret));
    }
    EXPECT_FALSE(OnlyNameStartingWith(Temp() / "credentials", "credentials.key.corrupt-").empty());
    EXPECT_EQ(std::filesystem::file_size(KeyFile()), 32u);

    // A key file that others could read is kept but closed to them.
    std::filesystem::permissions(
        KeyFile(), std::filesystem::perms::group_read | std::filesystem::perms::others_read,
        std::filesystem::perm_options::add);
    CredentialStore store(Temp() / "credentials");
    // The added read bits turned 0600 into 0644, and opening the store turns it back. The key
    // itself must be kept, or the secret stored earlier could not be read; the event is logged as
    // a warning, so the error count stays at 1.
    EXPECT_EQ(ModeOf(KeyFile()), 0600u);
    EXPECT_EQ(store.Read(kKeyName), kSecret);
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines().back().level, engine::LogLevel::Warning);
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace platform::storage
