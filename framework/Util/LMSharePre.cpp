#include "framework/Util/LMSharePre.h"

#include "engine/platform/UserDefault.h"

namespace lorimat {

namespace {
engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// The change is in memory at once; the store's writer thread saves it. A failed save is logged once by the
// store and tried again with this set and every later one, so everything set meanwhile is saved then; until a
// save succeeds the sets answer false.
bool save(engine::UserDefault* defaults) {
    return defaults->flushInBackground();
}
} // namespace

std::string LMSharePre::getString(const std::string& key) {
    return store()->getStringForKey(key, "");
}

bool LMSharePre::setString(const std::string& key, const std::string& value) {
    engine::UserDefault* defaults = store();
    defaults->setStringForKey(key, value);
    return save(defaults);
}

int LMSharePre::getInt(const std::string& key) {
    return store()->getIntegerForKey(key, 0);
}

bool LMSharePre::setInt(const std::string& key, int value) {
    engine::UserDefault* defaults = store();
    defaults->setIntegerForKey(key, value);
    return save(defaults);
}

bool LMSharePre::getBool(const std::string& key) {
    return store()->getBoolForKey(key, false);
}

bool LMSharePre::setBool(const std::string& key, bool value) {
    engine::UserDefault* defaults = store();
    defaults->setBoolForKey(key, value);
    return save(defaults);
}

float LMSharePre::getFloat(const std::string& key) {
    return store()->getFloatForKey(key, 0.0f);
}

bool LMSharePre::setFloat(const std::string& key, float value) {
    engine::UserDefault* defaults = store();
    defaults->setFloatForKey(key, value);
    return save(defaults);
}

double LMSharePre::getDouble(const std::string& key) {
    return store()->getDoubleForKey(key, 0.0);
}

bool LMSharePre::setDouble(const std::string& key, double value) {
    engine::UserDefault* defaults = store();
    defaults->setDoubleForKey(key, value);
    return save(defaults);
}

} // namespace lorimat
