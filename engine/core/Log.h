#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// Time-stamped lines to stderr and to the log file; tests install a capturing sink. A run of lines
// that differ only in their numbers is shown five times and then summed up in one line when the run
// ends, so one broken file cannot flood the log; the log file is rotated to "<name>.1" past 4 MB.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Opens (appends to) the log file; called once the data directory is known. False for anything
    // that is not a regular file, without waiting on it.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    static void SetStderrEnabled(bool enabled);

    using Sink = std::function<void(LogLevel, std::string_view)>;
    // Returns an id to remove it with.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects every line while alive; for tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    explicit LogCapture(bool silenceStderr = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    int Count(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    int _id;
    bool _silenced;
};

}  // namespace Engine
