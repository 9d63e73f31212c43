#pragma once

namespace engine {
class Array;
}

namespace lorimat {

/// Engine arrays built from argument lists. Every builder answers a new autoreleased array whose elements are
/// autoreleased LMString objects (createWithObject: the objects themselves), retained by the array.
/// count comes first; a count below 1 gives an empty array.
class LMArrayHelper {
public:
    /// Zero-terminated texts.
    static engine::Array* createWithString(int count, ...);
    static engine::Array* createWithInt(int count, ...);
    static engine::Array* createWithLong(int count, ...);
    static engine::Array* createWithUInt(int count, ...);
    static engine::Array* createWithDouble(int count, ...);
    /// Floats (passed promoted to double), written as "%f".
    static engine::Array* createWithFloat(int count, ...);
    /// Bools (passed promoted to int), written as "true" or "false".
    static engine::Array* createWithBool(int count, ...);
    /// engine::Ref pointers; the array retains each.
    static engine::Array* createWithObject(int count, ...);

    /// Same objects in the same order; empty for a null array.
    static engine::Array* arrayByCopy(const engine::Array* array);
    /// Shuffles the array in place; every element stays exactly once.
    static void arrayByRandom(engine::Array* array);
};

} // namespace lorimat
