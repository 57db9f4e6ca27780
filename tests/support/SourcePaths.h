#pragma once
// Where the checkout and the test fixtures lie. The absolute paths are compiled into
// SourcePaths.cpp alone, so every other test source compiles the same in any clone and a
// clean clone hits the compile cache.
//
//   auto settings = std::filesystem::path(CASINO_SOURCE_DIR) / "content/build/settings.json";

namespace testsupport {

const char* SourceDir();
const char* FixturesDir();

}  // namespace testsupport

#define CASINO_SOURCE_DIR (::testsupport::SourceDir())
#define CASINO_FIXTURES_DIR (::testsupport::FixturesDir())
