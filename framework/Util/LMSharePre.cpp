#include "framework/Util/LMSharePre.h"

#include "engine/platform/UserDefault.h"

namespace lorimat {

namespace {
engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}
} // namespace

std::string LMSharePre::getString(const std::string& key) {
    return store()->getStringForKey(key, "");
}

void LMSharePre::setString(const std::string& key, const std::string& value) {
    engine::UserDefault* defaults = store();
    defaults->setStringForKey(key, value);
    defaults->flush();
}

int LMSharePre::getInt(const std::string& key) {
    return store()->getIntegerForKey(key, 0);
}

void LMSharePre::setInt(const std::string& key, int value) {
    engine::UserDefault* defaults = store();
    defaults->setIntegerForKey(key, value);
    defaults->flush();
}

bool LMSharePre::getBool(const std::string& key) {
    return store()->getBoolForKey(key, false);
}

void LMSharePre::setBool(const std::string& key, bool value) {
    engine::UserDefault* defaults = store();
    defaults->setBoolForKey(key, value);
    defaults->flush();
}

float LMSharePre::getFloat(const std::string& key) {
    return store()->getFloatForKey(key, 0.0f);
}

void LMSharePre::setFloat(const std::string& key, float value) {
    engine::UserDefault* defaults = store();
    defaults->setFloatForKey(key, value);
    defaults->flush();
}

double LMSharePre::getDouble(const std::string& key) {
    return store()->getDoubleForKey(key, 0.0);
}

void LMSharePre::setDouble(const std::string& key, double value) {
    engine::UserDefault* defaults = store();
    defaults->setDoubleForKey(key, value);
    defaults->flush();
}

} // namespace lorimat
