/*
 * Runs a real RemoteAssets inside a test, with storage in a temporary folder and a frame loop that
 * the test itself turns. SetUp points the static LocalStorage at that folder and creates the host,
 * so Make may be called only after it. Await and LoadImage then run frames until a task or a
 * callback is done, or the time is up. The cache helpers look at the files and the stored table
 * directly, so a test can compare them with what RemoteAssets reports.
 */
#pragma once
// RemoteAssets on a fresh settings store and data folder, with a root object as host, on a
// frame loop of the chosen clock (manual for unit tests, steady against the emulator).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/config/RemoteAssets.h"
#include "foundation/LocalStorage.h"
#include "platform/content/Texture.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"

namespace remoteassetstest {

using core::Configuration::RemoteAssets;
using coretest::LogCapture;
using platform::engine::LogLevel;
using Line = LogCapture::Line;

// Owns one uniquely named folder and deletes it with its contents at the end. It cannot be copied,
// since two owners would remove the same folder.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "remote-assets-XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs a writable buffer, and `pattern` holds
        // the real name afterwards.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("mkdtemp failed");
        }
        _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code reports a failed removal without throwing, which in a
        // destructor would end the process.
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

class Host : public platform::engine::Component {};

// ClockType must be default-constructible and accepted by the Loop's constructor.
template <class ClockType>
class RemoteAssetsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::LocalStorage::Initialize(store, files.Data());
        host = &loop.Scenes().ActiveScene().CreateObject("App").template AddComponent<Host>();
        loop.RunFrame();
    }

    std::unique_ptr<RemoteAssets> Make(std::string cdnUrl) {
        core::Configuration::RemoteAssetsServices services;
        // The lambda keeps its own copy of the address, so it stays valid after Make returns.
        services.cdnUrl = [cdnUrl] { return cdnUrl; };
        services.host = host;
        return std::make_unique<RemoteAssets>(std::move(services));
    }

    // An exception that ends the task reaches the caller of Await, so tests of failing loads wrap
    // the call in a try block.
    template <class T>
    auto Await(platform::engine::Task<T> task, double seconds = 15) {
        EXPECT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, seconds));
        return task.Result();
    }
    // Runs Load to its callback; nullptr when it called back with none or did not call back.
    RemoteAssets::Image LoadImage(RemoteAssets& assets, const std::string& address,
                                  double seconds = 15) {
        // Kept apart from `image` because a callback with nullptr is a valid outcome and must end
        // the wait too.
        bool called = false;
        RemoteAssets::Image image;
        assets.Load(address, [&](RemoteAssets::Image loaded) {
            called = true;
            image = std::move(loaded);
        });
        EXPECT_TRUE(loop.RunUntil([&] { return called; }, seconds)) << address;
        return image;
    }

    std::filesystem::path CacheFile(const std::string& key) const {
        return std::filesystem::path(foundation::LocalStorage::CachedImagesPath()) / (key + ".bin");
    }
    // Places only the file; the version that goes with it has to be set separately, for example
    // with SetCachedFileVersions. The folder is created first because copy_file makes no parent
    // folders, and without overwrite_existing a file already there would be an error.
    void WriteCacheFile(const std::string& key, const std::filesystem::path& source) const {
        std::filesystem::create_directories(CacheFile(key).parent_path());
        std::filesystem::copy_file(source, CacheFile(key),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Reads the settings store and not the memory of a RemoteAssets, so it shows what a later
    // start would find. With nothing stored it gives an empty map.
    std::map<std::string, std::string> StoredTable() const {
        return foundation::LocalStorage::GetPlayerPref(RemoteAssets::CacheLookUpKey,
                                                       std::map<std::string, std::string>{});
    }

    LogCapture log;
    // The order of these members matters: `files` and `store` are built from the folder's path and
    // `loop` from `clock`. Destruction runs backwards, so the loop goes first and the folder is
    // removed after the store and files are gone.
    ScratchFolder folder;
    platform::storage::Files files{folder.Path()};
    platform::storage::SettingsStore store{folder.Path() / "prefs"};
    ClockType clock;
    platform::engine::Loop loop{clock};
    Host* host = nullptr;
};

}  // namespace remoteassetstest
