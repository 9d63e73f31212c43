#include "framework/AddOn/LMArrayHelper.h"

#include "engine/base/Array.h"
#include "framework/AddOn/LMString.h"
#include "framework/Util/LMRandomUtil.h"

#include <cstdarg>

namespace lorimat {

// Builds an array of count LMString elements, each made by `make` from the next argument.
#define LM_ARRAY_OF_STRINGS(count, makeElement)                                                                        \
    engine::Array* array = engine::Array::createWithCapacity(count > 0 ? static_cast<size_t>(count) : 0);              \
    va_list args;                                                                                                      \
    va_start(args, count);                                                                                             \
    for (int i = 0; i < count; ++i)                                                                                    \
        array->addObject(makeElement);                                                                                 \
    va_end(args);                                                                                                      \
    return array

engine::Array* LMArrayHelper::createWithString(int count, ...) {
    LM_ARRAY_OF_STRINGS(count, LMString::create(va_arg(args, const char*)));
}

engine::Array* LMArrayHelper::createWithInt(int count, ...) {
    LM_ARRAY_OF_STRINGS(count, LMString::createWithFormat("%d", va_arg(args, int)));
}

engine::Array* LMArrayHelper::createWithLong(int count, ...) {
    LM_ARRAY_OF_STRINGS(count, LMString::createWithFormat("%ld", va_arg(args, long)));
}

engine::Array* LMArrayHelper::createWithUInt(int count, ...) {
    LM_ARRAY_OF_STRINGS(count, LMString::createWithFormat("%u", va_arg(args, unsigned int)));
}

engine::Array* LMArrayHelper::createWithDouble(int count, ...) {
    LM_ARRAY_OF_STRINGS(count, LMString::createWithFormat("%f", va_arg(args, double)));
}

engine::Array* LMArrayHelper::createWithFloat(int count, ...) {
    LM_ARRAY_OF_STRINGS(count, LMString::createWithFormat("%f", va_arg(args, double)));
}

engine::Array* LMArrayHelper::createWithBool(int count, ...) {
    LM_ARRAY_OF_STRINGS(count, LMString::create(va_arg(args, int) ? "true" : "false"));
}

engine::Array* LMArrayHelper::createWithObject(int count, ...) {
    LM_ARRAY_OF_STRINGS(count, va_arg(args, engine::Ref*));
}

#undef LM_ARRAY_OF_STRINGS

engine::Array* LMArrayHelper::arrayByCopy(const engine::Array* array) {
    engine::Array* copy = engine::Array::createWithCapacity(array ? array->count() : 0);
    if (array) copy->addObjectsFromArray(array);
    return copy;
}

void LMArrayHelper::arrayByRandom(engine::Array* array) {
    if (!array) return;
    // The copy holds the elements while the array is emptied; the pool frees it.
    engine::Array* remaining = arrayByCopy(array);
    array->removeAllObjects();
    while (!remaining->empty()) {
        size_t index = static_cast<size_t>(LMRandomUtil::createInt(static_cast<int>(remaining->count())));
        array->addObject(remaining->objectAtIndex(index));
        remaining->removeObjectAtIndex(index);
    }
}

} // namespace lorimat
