/*
 * Forwards the back key to the platform through the JNI bridge.
 */
#include "framework/core/LMKeypadDelegate.h"

#include "framework/jni/LMJniBridge.h"

namespace lorimat {

void LMKeypadDelegate::keyBackClicked() {
    showIsQuitDialogJNI();
}

} // namespace lorimat
