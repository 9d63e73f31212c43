#include "framework/Util/LMRandomUtil.h"

#include <cstdlib>

namespace lorimat {

int LMRandomUtil::createInt(int lo, int hi) {
    if (hi <= lo) return lo;
    // The width of the range may not fit an int (e.g. INT_MIN to INT_MAX).
    long long width = static_cast<long long>(hi) - lo;
    return static_cast<int>(lo + static_cast<long long>(lrand48()) % width);
}

int LMRandomUtil::createInt(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(lrand48() % n);
}

} // namespace lorimat
