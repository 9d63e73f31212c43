/*
 * Limits an animation's frame count to the ids listed.
 */
#include "framework/resource/LMAnimateData.h"

#include <algorithm>

namespace lorimat {

// With five ids, num 8 gives 5 and num -1 gives 0.
int LMAnimateData::usableFrames() const {
    return std::max(0, std::min(num, static_cast<int>(frames.size())));
}

} // namespace lorimat
