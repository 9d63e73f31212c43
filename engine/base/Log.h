#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// printf-style log line to stderr (a newline is added). Safe from any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Receives every log line (without its newline) instead of stderr while set. Empty function restores stderr.
using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

/// Collects the log lines written during its life; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(const std::string& line) const;
    /// True when some line contains the text.
    bool mentions(const std::string& text) const;
    void clear();

private:
    struct State;
    State* state_;
};

} // namespace engine
