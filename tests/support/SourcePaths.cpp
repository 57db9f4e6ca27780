/*
 * Returns the two root paths the build defines as macros.
 */
#include "support/SourcePaths.h"

namespace testsupport {

const char* SourceDir() {
    return CASINO_SOURCE_ROOT;
}

const char* FixturesDir() {
    return CASINO_FIXTURES_ROOT;
}

}  // namespace testsupport
