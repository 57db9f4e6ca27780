#pragma once
// Shared pieces of the asset-layer tests: a content root written per test (a content index
// with skin labels and its files), a content system on it bound to the asset manager, the
// skins set, and the asset layer's process-wide state put back afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/FoundationFixture.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/assets/internal/AssetLayerReset.h"
#include "platform/content/ContentSystem.h"
#include "support/SourcePaths.h"

namespace assettest {

using foundationtest::LogCapture;
using foundationtest::LogLine;
using foundationtest::TempFolder;
using platform::content::ContentHandle;
using platform::content::ContentSystem;
using platform::content::LocationPtr;
using platform::engine::LogLevel;

// One entry of a local content index.
struct Entry {
    std::string address;
    std::string type;
    std::string file;  // the builder address for Scene and ObjectTemplate
    std::vector<std::string> labels;
};

inline void SetSkins(const std::string& active, const std::string& fallback) {
    foundation::SkinManager settings;
    settings.activeSkin = active;
    settings.fallbackSkin = fallback;
    settings.OnEnable();
}

// The file of a data entry: a text, a JSON object, or the sample coin picture for images.
// Files named "missing..." are not written, so loads of them fail.
inline void WriteEntryFile(const std::filesystem::path& root, const Entry& entry) {
    if (entry.file.starts_with("missing")) {
        return;
    }
    if (entry.type == "Sprite" || entry.type == "Texture") {
        std::filesystem::copy_file(
            std::filesystem::path(CASINO_SOURCE_DIR) / "content/samples/coin.png",
            root / entry.file, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    std::ofstream(root / entry.file, std::ios::binary)
        << (entry.type == "Json" ? std::string("{\"a\": 1}") : "text of " + entry.file);
}

// Writes content-index.json and the entries' files under root.
inline void WriteContent(const std::filesystem::path& root, const std::vector<Entry>& entries) {
    std::filesystem::create_directories(root);
    nlohmann::json index = {{"entries", nlohmann::json::array()}};
    for (const auto& entry : entries) {
        nlohmann::json item = {
            {"address", entry.address}, {"type", entry.type}, {"labels", entry.labels}};
        const bool builder = entry.type == "Scene" || entry.type == "ObjectTemplate";
        item[builder ? "builder" : "file"] = entry.file;
        if (!builder) {
            WriteEntryFile(root, entry);
        }
        index["entries"].push_back(item);
    }
    std::ofstream(root / "content-index.json") << index.dump(2);
}

// A frame loop on a manual clock with local content of the test's choosing.
class AssetLayerTest : public ::testing::Test {
protected:
    void SetUp() override { foundation::internal::ResetAssetLayer(); }
    void TearDown() override {
        foundation::internal::ResetAssetLayer();
        content.reset();
    }

    // Writes the content, makes the content system and binds it.
    void UseContent(const std::vector<Entry>& entries) {
        WriteContent(folder.Path() / "content", entries);
        if (!content) {
            platform::content::ContentOptions options;
            options.contentRoot = folder.Path() / "content";
            options.cacheRoot = folder.Path() / "cache";
            content = std::make_unique<ContentSystem>(loop, options);
            foundation::AssetManager::SetContentSystem(content.get());
        } else {
            content->RefreshLocalContent();
        }
    }

    // Runs the task to its end (at most `seconds` of clock); rethrows its failure.
    template <class T>
    auto Await(platform::engine::Task<T> task, double seconds = 30) {
        EXPECT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, seconds));
        return task.Result();
    }
    // Initialises the content system and builds the index.
    void Start() { Await(foundation::AssetManager::Initialize(false)); }

    std::vector<std::string> Texts(LogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& line : log.lines) {
            if (line.level == level) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }

    LogCapture log;
    TempFolder folder;
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    std::unique_ptr<ContentSystem> content;
};

}  // namespace assettest
