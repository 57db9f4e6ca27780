#pragma once
// The asset layer against the backend emulator's CDN (fixtures in
// tools/backend-sim/static/cdn/assets-test, see the README there): a steady-clock loop, the
// emulator, a content system on an empty content root bound to the asset manager, the
// content-version map of the fixtures' cv.json, and the emulator's request log.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AssetTestSupport.h"
#include "foundation/assets/SharedProperties.h"
#include "support/BackendSim.h"
#include "support/SourcePaths.h"

namespace assettest {

inline std::filesystem::path AssetFixtures() {
    return std::filesystem::path(CASINO_SOURCE_DIR) / "tools/backend-sim/static/cdn/assets-test";
}

// The fixtures' content-version list, as the start-up hands it to the asset layer.
inline foundation::SharedProperties::ContentVersions FixtureContentVersions() {
    std::ifstream in(AssetFixtures() / "app_production/cv.json");
    const auto list = nlohmann::json::parse(in);
    foundation::SharedProperties::ContentVersions versions;
    for (const auto& [path, value] : list.items()) {
        versions[path] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return versions;
}

class AssetCdnTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::internal::ResetAssetLayer();
        foundation::SharedProperties::SetCDNContentVersions(FixtureContentVersions());
    }
    void TearDown() override {
        foundation::internal::ResetAssetLayer();
        content.reset();
    }

    // "<emulator>/cdn/assets-test", the CDN base URL of these tests.
    std::string Cdn() const { return sim.BaseUrl() + "/cdn/assets-test"; }

    void MakeContent(std::vector<std::string> remoteCatalogs = {}) {
        platform::content::ContentOptions options;
        options.contentRoot = folder.Path() / "no-local-content";
        options.cacheRoot = folder.Path() / "cache";
        options.requestTimeoutSeconds = 10;
        options.remoteCatalogUrls = std::move(remoteCatalogs);
        content = std::make_unique<ContentSystem>(loop, options);
        foundation::AssetManager::SetContentSystem(content.get());
    }

    template <class T>
    auto Await(platform::engine::Task<T> task, double seconds = 15) {
        EXPECT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, seconds));
        return task.Result();
    }

    // The query strings of the requests the emulator saw for a path (under /cdn/assets-test).
    std::vector<nlohmann::json> Requests(const std::string& path) const {
        std::vector<nlohmann::json> found;
        for (const auto& entry : nlohmann::json::parse(sim.Log())) {
            if (entry.at("path") == "/cdn/assets-test/" + path) {
                found.push_back(entry.at("query"));
            }
        }
        return found;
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

    LogCapture log;
    TempFolder folder;
    platform::engine::SteadyClock clock;
    platform::engine::Loop loop{clock};
    testsupport::BackendSim sim;
    std::unique_ptr<ContentSystem> content;
};

}  // namespace assettest
