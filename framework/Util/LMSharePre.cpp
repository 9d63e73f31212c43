#include "framework/Util/LMSharePre.h"

#include "engine/platform/UserDefault.h"

namespace lorimat {

namespace {
engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// The change is in memory at once; the store's writer thread saves it. A failed save is logged once by the
// store and tried again with this set and every later one, so everything set meanwhile is saved then.
void save(engine::UserDefault* defaults) {
    defaults->flushInBackground();
}
} // namespace

std::string LMSharePre::getString(const std::string& key) {
    return store()->getStringForKey(key, "");
}

void LMSharePre::setString(const std::string& key, const std::string& value) {
    engine::UserDefault* defaults = store();
    defaults->setStringForKey(key, value);
    save(defaults);
}

int LMSharePre::getInt(const std::string& key) {
    return store()->getIntegerForKey(key, 0);
}

void LMSharePre::setInt(const std::string& key, int value) {
    engine::UserDefault* defaults = store();
    defaults->setIntegerForKey(key, value);
    save(defaults);
}

bool LMSharePre::getBool(const std::string& key) {
    return store()->getBoolForKey(key, false);
}

void LMSharePre::setBool(const std::string& key, bool value) {
    engine::UserDefault* defaults = store();
    defaults->setBoolForKey(key, value);
    save(defaults);
}

float LMSharePre::getFloat(const std::string& key) {
    return store()->getFloatForKey(key, 0.0f);
}

void LMSharePre::setFloat(const std::string& key, float value) {
    engine::UserDefault* defaults = store();
    defaults->setFloatForKey(key, value);
    save(defaults);
}

double LMSharePre::getDouble(const std::string& key) {
    return store()->getDoubleForKey(key, 0.0);
}

void LMSharePre::setDouble(const std::string& key, double value) {
    engine::UserDefault* defaults = store();
    defaults->setDoubleForKey(key, value);
    save(defaults);
}

} // namespace lorimat
