/*
 * Returns the time from a replaceable source, with the system clock as the fallback.
 */
#include "hub/net/BoxClock.h"

#include "framework/Util/LMDateUtil.h"

namespace {
BoxClock::Source clockSource = nullptr;
}

int BoxClock::now() {
    return clockSource ? clockSource() : lorimat::LMDateUtil::getCurrentTime();
}

void BoxClock::setSource(Source source) {
    clockSource = source;
}
