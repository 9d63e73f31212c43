#pragma once

namespace lorimat {

/// Random integers over lrand48, which the director seeds once at start-up.
class LMRandomUtil {
public:
    /// An integer in [lo, hi); lo when the range is empty.
    static int createInt(int lo, int hi);
    /// An integer in [0, n); 0 when n is not positive.
    static int createInt(int n);
};

} // namespace lorimat
