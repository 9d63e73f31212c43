/*
 * Picks the implementation that serves Java calls. The choice is made afresh on each request, so a
 * new override or a newly set VM counts from the next one.
 */
#include "framework/jni/LMJavaSide.h"

#include "framework/jni/LMDesktopJavaSide.h"
#include "framework/jni/LMJniHelper.h"
#include "framework/jni/LMJniJavaSide.h"

#include <atomic>

namespace lorimat {

namespace {
std::atomic<LMJavaSide*> chosen{nullptr};
}

LMJavaSide* LMJavaSide::current() {
    if (LMJavaSide* side = chosen.load(std::memory_order_acquire)) return side;
    if (LMJniHelper::getJavaVM()) return LMJniJavaSide::getInstance();
    return LMDesktopJavaSide::getInstance();
}

void LMJavaSide::setCurrent(LMJavaSide* side) {
    // Release pairs with the acquire load in current(): a thread that sees the pointer also sees
    // the object's earlier setup.
    chosen.store(side, std::memory_order_release);
}

} // namespace lorimat
