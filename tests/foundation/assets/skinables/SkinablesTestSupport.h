#pragma once
// Shared pieces of the skinable tests: a content root written per test with typed files
// (pictures, sprite sheets, fonts, colours, materials, clips, templates), a content system on
// it bound to the asset manager under the skin "skin-a", and a frame loop on a manual clock.
// The asset layer's process-wide state is put back before and after every test.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "support/SourcePaths.h"

namespace skinabletest {

using foundationtest::LogCapture;
using foundationtest::TempFolder;
using platform::engine::LogLevel;
using platform::engine::Object;

inline constexpr const char* kSkin = "skin-a";

// One entry of the content index. `body` is the file's text; empty means the default of the
// type (a 4 x 3 picture for Sprite and Texture). Scene and ObjectTemplate entries name a
// builder in `file`. A file named "missing..." is not written: loads of it fail.
struct Entry {
    std::string address;
    std::string type;
    std::string file;
    std::string body = {};
};

inline std::filesystem::path Samples() {
    return std::filesystem::path(CASINO_SOURCE_DIR) / "content/samples";
}

// A sprite sheet over the 16 x 8 sample picture with frames of these names, 2 pixels wide.
inline std::string SheetBody(const std::vector<std::string>& frames) {
    nlohmann::json sheet = {{"image", "chips.png"}, {"frames", nlohmann::json::array()}};
    int x = 0;
    for (const auto& name : frames) {
        sheet["frames"].push_back(
            {{"name", name}, {"x", x}, {"y", 0}, {"width", 2}, {"height", 2}});
        x += 2;
    }
    return sheet.dump();
}

inline std::string ColorBody(const std::string& color, bool gradient = false) {
    nlohmann::json body = {{"color", color}, {"colorGradient", gradient}};
    if (gradient) {
        body["topLeft"] = "#FF0000";
        body["topRight"] = "#00FF00";
        body["bottomLeft"] = "#0000FF";
        body["bottomRight"] = "#FFFFFF";
    }
    return body.dump();
}

inline std::string FontBody(const std::string& family) {
    return nlohmann::json{{"family", family}, {"file", family + ".ttf"}}.dump();
}

inline void WriteContent(const std::filesystem::path& root, const std::vector<Entry>& entries) {
    std::filesystem::create_directories(root);
    std::filesystem::copy_file(Samples() / "chips.png", root / "chips.png",
                               std::filesystem::copy_options::overwrite_existing);
    nlohmann::json index = {{"entries", nlohmann::json::array()}};
    for (const auto& entry : entries) {
        nlohmann::json item = {
            {"address", entry.address}, {"type", entry.type}, {"labels", {kSkin}}};
        const bool builder = entry.type == "Scene" || entry.type == "ObjectTemplate";
        item[builder ? "builder" : "file"] = entry.file;
        index["entries"].push_back(item);
        if (builder || entry.file.starts_with("missing")) {
            continue;
        }
        if (entry.body.empty() && (entry.type == "Sprite" || entry.type == "Texture")) {
            std::filesystem::copy_file(Samples() / "coin.png", root / entry.file,
                                       std::filesystem::copy_options::overwrite_existing);
        } else {
            std::ofstream(root / entry.file, std::ios::binary) << entry.body;
        }
    }
    std::ofstream(root / "content-index.json") << index.dump(2);
}

class SkinablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::internal::ResetAssetLayer();
        foundation::SkinManager settings;
        settings.activeSkin = kSkin;
        settings.fallbackSkin = kSkin;
        settings.OnEnable();
    }
    void TearDown() override {
        foundation::internal::ResetAssetLayer();
        content.reset();
    }

    // Writes the content, binds a content system on it and builds the skin index.
    void UseContent(const std::vector<Entry>& entries) {
        WriteContent(folder.Path() / "content", entries);
        platform::content::ContentOptions options;
        options.contentRoot = folder.Path() / "content";
        options.cacheRoot = folder.Path() / "cache";
        content = std::make_unique<platform::content::ContentSystem>(loop, options);
        foundation::AssetManager::SetContentSystem(content.get());
        auto start = foundation::AssetManager::Initialize(false);
        ASSERT_TRUE(loop.RunUntil([&] { return start.IsCompleted(); }, 10));
        start.Result();
        log.Take();
    }

    template <class T>
    auto Await(platform::engine::Task<T> task, double seconds = 10) {
        EXPECT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, seconds));
        return task.Result();
    }
    template <class Predicate>
    bool RunUntil(Predicate predicate, double seconds = 10) {
        return loop.RunUntil(predicate, seconds);
    }

    std::vector<std::string> Texts(LogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& line : log.lines) {
            if (line.level == level) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }
    bool Logged(LogLevel level, const std::string& text) const {
        const auto texts = Texts(level);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    int CountLogged(LogLevel level, const std::string& text) const {
        const auto texts = Texts(level);
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    LogCapture log;
    TempFolder folder;
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    std::unique_ptr<platform::content::ContentSystem> content;
};

}  // namespace skinabletest
