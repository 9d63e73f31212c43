#include "engine/director/Application.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
Application* current = nullptr;
}

Application::Application() {
    current = this;
}

Application::~Application() {
    if (current == this) current = nullptr;
}

Application* Application::getInstance() {
    return current;
}

int Application::run() {
    if (applicationDidFinishLaunching()) return 0;
    log("APPLICATION: launching failed");
    return 1;
}

} // namespace engine
