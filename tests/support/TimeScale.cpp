/*
 * Returns the build's wait multiplier, or 1 when none is defined.
 */
#include "support/TimeScale.h"

namespace testsupport {

double TimeScale() {
#ifdef CASINO_TEST_TIME_SCALE
    return CASINO_TEST_TIME_SCALE;
#else
    return 1;
#endif
}

}  // namespace testsupport
