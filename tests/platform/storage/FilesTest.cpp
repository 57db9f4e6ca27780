/*
 * Checks the file layer that gives a program a data folder and a cache folder under one root.
 * Through both Folder objects the tests write, read, list and delete by relative name, then
 * compare the result with what the file system itself shows, so that leftovers and wrong modes are
 * seen too. Failures are expected as FileError with a kind: NotFound, InvalidName or Io. Names are
 * checked before anything on disk is touched, and the data folder is kept to its owner while the
 * cache is not.
 */
#include "platform/storage/Files.h"

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/storage/StorageTestFolder.h"

namespace platform::storage {
namespace {

using testing::NamesIn;
using testing::ReadRaw;
using testing::WriteRaw;

class FilesTest : public testing::StorageTestFolder {
protected:
    // The base class is constructed before its derived class's members, so Temp() can already be
    // used here.
    Files files{Temp()};
};

// Runs `call` and gives the kind of FileError it threw; fails the test when it threw none.
template <class Call>
FileError::Kind KindThrownBy(Call call) {
    // Only FileError is caught; an exception of another type leaves this function and fails the
    // test.
    try {
        call();
    } catch (const FileError& e) {
        return e.GetKind();
    }
    ADD_FAILURE() << "no FileError thrown";
    // A value is needed to return, but the failure is already recorded, so a caller that expects
    // Io does not pass by accident.
    return FileError::Kind::Io;
}

TEST_F(FilesTest, DataAndCacheFoldersLiveUnderTheRoot) {
    EXPECT_EQ(files.Root(), Temp().lexically_normal());
    EXPECT_EQ(files.DataPath(), files.Root() / "data");
    EXPECT_EQ(files.CachePath(), files.Root() / "cache");
    EXPECT_TRUE(std::filesystem::is_directory(files.DataPath()));
    EXPECT_TRUE(std::filesystem::is_directory(files.CachePath()));

    // The same name in both folders must lead to two separate files.
    files.Data().WriteText("same.txt", "data");
    files.Cache().WriteText("same.txt", "cache");
    EXPECT_EQ(files.Data().ReadText("same.txt"), "data");
    EXPECT_EQ(files.Cache().ReadText("same.txt"), "cache");
    EXPECT_EQ(files.Data().Resolve("Saves/a.txt"), files.DataPath() / "Saves" / "a.txt");
}

// Gives the permission bits alone; a failed stat fails the test and gives 0, which no case
// expects.
mode_t FilesTestModeOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        ADD_FAILURE() << "cannot stat " << path;
        return 0;
    }
    return info.st_mode & 0777;
}

// With no umask at all, so that only the code's own modes narrow anything.
class FilesAccessTest : public testing::StorageTestFolder {};

// The data folder and one file in it are made open to all before Files is constructed, so that
// both the narrowing of an existing folder and the replacement of an existing file are covered.
// With the mask at 0, a mode of 0666 or 0777 would show through unchanged wherever the code set
// none itself.
TEST_F(FilesAccessTest, TheDataFolderIsTheOwnersAloneTheCacheIsNot) {
    const mode_t previousMask = ::umask(0);
    std::filesystem::create_directories(Temp() / "data");
    std::filesystem::permissions(Temp() / "data", std::filesystem::perms::all);
    WriteRaw(Temp() / "data" / "old.json", "{}");
    std::filesystem::permissions(Temp() / "data" / "old.json", std::filesystem::perms::all);
    Files files(Temp());
    struct Case {
        const char* label;
        std::function<void()> write;
        std::filesystem::path path;
        mode_t mode;
    };
    // The order matters: entries with an empty write check what an earlier entry created. "its
    // folder", for example, looks at Saves, which exists only because the session file was written
    // just before.
    const std::vector<Case> cases = {
        {"an existing data folder is narrowed", [] {}, files.DataPath(), 0700},
        {"a session file", [&] { files.Data().WriteText("Saves/LastLogin.json", "{}"); },
         files.DataPath() / "Saves" / "LastLogin.json", 0600},
        {"its folder", [] {}, files.DataPath() / "Saves", 0700},
        {"folders made on their own", [&] { files.Data().CreateFolder("Images/deep"); },
         files.DataPath() / "Images", 0700},
        {"the deepest of them", [] {}, files.DataPath() / "Images" / "deep", 0700},
        {"a file that was open to all is replaced as the owner's",
         [&] { files.Data().WriteText("old.json", "{\"a\":1}"); }, files.DataPath() / "old.json",
         0600},
        {"an unflushed picture in the data folder is the owner's",
         [&] { files.Data().WriteBytesUnflushed("Images/unflushed.bin", {}); },
         files.DataPath() / "Images" / "unflushed.bin", 0600},
        {"a cached picture keeps the defaults",
         [&] { files.Cache().WriteText("Images/pic.bin", "x"); },
         files.CachePath() / "Images" / "pic.bin", 0666},
    };
    // Each write runs right before its own check, so a case sees the effects of all cases above
    // it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.write();
        EXPECT_EQ(FilesTestModeOf(c.path), c.mode);
    }
    ::umask(previousMask);
}

TEST_F(FilesTest, WritesReplaceTheWholeContentAndLeaveNoTemporaryFile) {
    const Folder& data = files.Data();
    data.WriteText("Saves/profile.json", "a longer first content");
    // The second text is shorter on purpose. Writing it over the first without cutting the file
    // would leave "shortger first content".
    data.WriteText("Saves/profile.json", "short");
    EXPECT_EQ(data.ReadText("Saves/profile.json"), "short");

    // Zero bytes at the start and in the middle, and 0xff, show that content is not treated as
    // text or ended at a NUL.
    const std::vector<std::uint8_t> bytes = {0x00, 0xff, 0x10, 0x00, 0x7f};
    data.WriteBytes("Saves/image.bin", bytes);
    EXPECT_EQ(data.ReadBytes("Saves/image.bin"), bytes);
    // Writing no bytes leaves an empty file that can still be read, not a missing one.
    data.WriteBytes("Saves/image.bin", {});
    EXPECT_TRUE(data.ReadBytes("Saves/image.bin").empty());
    // Unflushed writes replace in the same way, folders made as needed.
    data.WriteBytesUnflushed("Images/pic.bin", bytes);
    EXPECT_EQ(data.ReadBytes("Images/pic.bin"), bytes);
    const std::vector<std::uint8_t> shorter = {0x01};
    data.WriteBytesUnflushed("Images/pic.bin", shorter);
    EXPECT_EQ(data.ReadBytes("Images/pic.bin"), shorter);

    // The lists must match exactly, so a temporary file left by any of the writes would appear as
    // an extra name.
    EXPECT_EQ(NamesIn(files.DataPath() / "Saves"),
              (std::vector<std::string>{"image.bin", "profile.json"}));
    EXPECT_EQ(NamesIn(files.DataPath() / "Images"), std::vector<std::string>{"pic.bin"});
}

// A folder already has the target's name, so the file cannot take its place. The write must fail
// with Io, leave the folder as it was and put nothing beside it.
TEST_F(FilesTest, FailedWriteLeavesNoTemporaryFile) {
    files.Data().CreateFolder("taken");
    EXPECT_EQ(KindThrownBy([&] { files.Data().WriteText("taken", "x"); }), FileError::Kind::Io);
    EXPECT_EQ(NamesIn(files.DataPath()), std::vector<std::string>{"taken"});
    EXPECT_TRUE(std::filesystem::is_directory(files.DataPath() / "taken"));
}

// Reading or listing something missing throws NotFound, while Exists and both delete calls answer
// false, so callers can delete without asking first.
TEST_F(FilesTest, MissingFilesAreClearErrors) {
    const Folder& data = files.Data();
    try {
        data.ReadText("Saves/missing.txt");
        ADD_FAILURE() << "read of a missing file did not throw";
    } catch (const FileError& e) {
        EXPECT_EQ(e.GetKind(), FileError::Kind::NotFound);
        // The message must carry the relative name as the caller gave it.
        EXPECT_NE(std::string(e.what()).find("Saves/missing.txt"), std::string::npos) << e.what();
    }
    EXPECT_EQ(KindThrownBy([&] { data.ReadBytes("missing.bin"); }), FileError::Kind::NotFound);
    EXPECT_EQ(KindThrownBy([&] { data.List("missing"); }), FileError::Kind::NotFound);
    EXPECT_FALSE(data.Exists("missing.bin"));
    EXPECT_FALSE(data.DeleteFile("missing.bin"));
    EXPECT_FALSE(data.DeleteFolder("missing"));

    data.CreateFolder("folder");
    // The name exists but is a folder, so the kind is Io and not NotFound.
    EXPECT_EQ(KindThrownBy([&] { data.ReadText("folder"); }), FileError::Kind::Io);
}

TEST_F(FilesTest, FoldersAreCreatedListedAndDeleted) {
    const Folder& cache = files.Cache();
    cache.CreateFolder("Images/Big");
    // Creating a folder that already exists is accepted.
    cache.CreateFolder("Images/Big");
    cache.WriteText("Images/b.bin", "b");
    cache.WriteText("Images/a.bin", "a");
    cache.WriteText("Images/Big/c.bin", "c");
    // What a crash between create and rename leaves behind.
    WriteRaw(files.CachePath() / "Images" / ".a.bin.tmp-0a1b2c3d", "partial");

    // The leftover temporary file is not listed, and neither is c.bin, because only direct entries
    // count. "Big" comes first since the order goes by byte value and capitals precede small
    // letters.
    EXPECT_EQ(cache.List("Images"), (std::vector<std::string>{"Big", "a.bin", "b.bin"}));
    EXPECT_EQ(cache.List(), std::vector<std::string>{"Images"});
    EXPECT_TRUE(cache.Exists("Images/Big/c.bin"));

    // Each delete call refuses the other kind of entry instead of removing it.
    EXPECT_EQ(KindThrownBy([&] { cache.DeleteFile("Images/Big"); }), FileError::Kind::Io);
    EXPECT_EQ(KindThrownBy([&] { cache.DeleteFolder("Images/a.bin"); }), FileError::Kind::Io);
    EXPECT_TRUE(cache.DeleteFile("Images/a.bin"));
    EXPECT_FALSE(cache.Exists("Images/a.bin"));
    // The folder goes with everything in it, including the nested folder and the leftover that
    // List did not show.
    EXPECT_TRUE(cache.DeleteFolder("Images"));
    EXPECT_FALSE(cache.Exists("Images"));
    EXPECT_TRUE(cache.List().empty());
}

TEST_F(FilesTest, NamesThatCouldLeaveTheFolderAreRefused) {
    // A file outside the data folder that an escape would reach.
    WriteRaw(files.Root() / "outside.txt", "untouched");
    // Some of these would really escape: "a/../../outside.txt" enters a, returns to the data
    // folder and climbs to the root. Others, such as "./a" or "a//b", stay inside but are second
    // spellings of a plain name. The explicit length of 3 keeps the NUL and the letter after it in
    // the string.
    const std::string refused[] = {
        "../outside.txt",
        "/etc/passwd",
        "a/../../outside.txt",
        "",
        std::string("a\0b", 3),
        "./a",
        "a//b",
        "a/",
        "..",
        "..\\outside.txt",
    };
    const Folder& data = files.Data();
    // Every call that takes a name is tried with every refused name, so a new Folder method that
    // takes one belongs in this table. The empty name is refused by List as well, although List
    // without an argument lists the folder itself.
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> calls = {
        {"Resolve", [&](const std::string& n) { data.Resolve(n); }},
        {"Exists", [&](const std::string& n) { data.Exists(n); }},
        {"ReadText", [&](const std::string& n) { data.ReadText(n); }},
        {"ReadBytes", [&](const std::string& n) { data.ReadBytes(n); }},
        {"WriteText", [&](const std::string& n) { data.WriteText(n, "x"); }},
        {"WriteBytes", [&](const std::string& n) { data.WriteBytes(n, {}); }},
        {"WriteBytesUnflushed", [&](const std::string& n) { data.WriteBytesUnflushed(n, {}); }},
        {"DeleteFile", [&](const std::string& n) { data.DeleteFile(n); }},
        {"CreateFolder", [&](const std::string& n) { data.CreateFolder(n); }},
        {"DeleteFolder", [&](const std::string& n) { data.DeleteFolder(n); }},
        {"List", [&](const std::string& n) { data.List(n); }},
    };
    for (const std::string& name : refused) {
        EXPECT_FALSE(Files::IsValidRelativePath(name)) << name;
        for (const auto& [label, call] : calls) {
            SCOPED_TRACE(std::string(label) + " \"" + name + "\"");
            // invoke is a reference to the structured binding, which a C++17 lambda cannot capture
            // directly.
            EXPECT_EQ(KindThrownBy([&, &invoke = call] { invoke(name); }),
                      FileError::Kind::InvalidName);
        }
    }
    // Checked after all calls: nothing outside was changed, and none of the refused writes or
    // folder creations left anything inside.
    EXPECT_EQ(ReadRaw(files.Root() / "outside.txt"), "untouched");
    EXPECT_TRUE(NamesIn(files.DataPath()).empty());
}

TEST_F(FilesTest, FileNamesMustBeOnePlainName) {
    struct JoinCase {
        std::string folder;
        std::string name;
    };
    // Either part can spoil the result: the first seven have a good folder and a bad name, the
    // last two a bad folder and a good name. "a/b" would be a valid relative path, but a file name
    // may not contain a separator.
    const JoinCase refused[] = {
        {"Saves", "a/b"},
        {"Saves", "../up"},
        {"Saves", ".."},
        {"Saves", ""},
        {"Saves", "/etc/passwd"},
        {"Saves", "a\\b"},
        {"Saves", std::string("a\0b", 3)},
        {"../up", "ok.txt"},
        {"/abs", "ok.txt"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE("\"" + c.folder + "\" + \"" + c.name + "\"");
        EXPECT_EQ(KindThrownBy([&] { Files::Join(c.folder, c.name); }),
                  FileError::Kind::InvalidName);
    }
    EXPECT_FALSE(Files::IsValidFileName("a/b"));

    EXPECT_EQ(Files::Join("Saves", "profile.json"), "Saves/profile.json");
    EXPECT_EQ(Files::Join("Cache/Images", "x.bin"), "Cache/Images/x.bin");
    // An empty folder means the top level, and the result has no leading slash, which would make
    // it an absolute path.
    EXPECT_EQ(Files::Join("", "object.bin"), "object.bin");
    // Dots are refused only when they form a whole ".." part; inside a longer name they are
    // ordinary characters, so these names must also work for a real write and read.
    for (const char* name : {".hidden", "a..b", "..twice", "name with spaces"}) {
        EXPECT_TRUE(Files::IsValidFileName(name)) << name;
        files.Data().WriteText(Files::Join("Saves", name), name);
        EXPECT_EQ(files.Data().ReadText(Files::Join("Saves", name)), name);
    }
}

}  // namespace
}  // namespace platform::storage
