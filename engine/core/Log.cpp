#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <utility>

namespace Engine {
namespace {

// A run of lines that differ only in their numbers ("slot 3 ...", "slot 4 ...") is one repeated
// error: after the first few, the rest are counted and summed up in one line.
constexpr int kRepeatsShown = 5;
// The log file is moved to "<name>.1" (replacing the previous one) when it passes this size.
constexpr long kRotateBytes = 4L * 1024 * 1024;

struct LogState {
    std::mutex mutex;  // web-request and service threads may log
    std::FILE* file = nullptr;
    std::string path;
    long fileBytes = 0;
    bool toStderr = true;
    int nextId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
    LogLevel lastLevel = LogLevel::Info;
    std::string lastShape;
    int repeats = 0;
    long suppressed = 0;

    ~LogState();
};

LogState& State() {
    static LogState s;
    return s;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "INFO";
        case LogLevel::Warning: return "WARN";
        case LogLevel::Error: return "ERROR";
    }
    return "?";
}

// The message with every run of digits as '#'.
std::string Shape(std::string_view message) {
    std::string shape;
    shape.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(message[i]))) {
            shape += message[i];
        } else if (shape.empty() || shape.back() != '#') {
            shape += '#';
        }
    }
    return shape;
}

// Opens for appending without blocking: a FIFO in place of the log would hold the open until a
// reader came. Anything but a regular file is refused.
std::FILE* OpenForAppend(const std::string& path, long& size) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "a");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    size = long(st.st_size);
    return file;
}

void Rotate(LogState& s) {
    if (!s.file || s.fileBytes < kRotateBytes) return;
    std::fclose(s.file);
    s.file = nullptr;
    std::rename(s.path.c_str(), (s.path + ".1").c_str());
    s.file = OpenForAppend(s.path, s.fileBytes);
}

// Writes one line everywhere; the caller holds the mutex.
void Emit(LogState& s, LogLevel level, std::string_view message) {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);

    if (s.toStderr) {
        std::fprintf(stderr, "%s [%s] %.*s\n", stamp, LevelName(level), int(message.size()), message.data());
    }
    if (s.file) {
        const int n =
            std::fprintf(s.file, "%s [%s] %.*s\n", stamp, LevelName(level), int(message.size()), message.data());
        std::fflush(s.file);
        if (n > 0) s.fileBytes += n;
        Rotate(s);
    }
    for (auto& [id, sink] : s.sinks) sink(level, message);
}

// Sums up the lines a repeated run left out; the caller holds the mutex.
void FlushRepeats(LogState& s) {
    if (s.suppressed > 0) {
        Emit(s, s.lastLevel,
             "(" + std::to_string(s.suppressed) + " more lines like \"" + s.lastShape + "\" left out)");
    }
    s.suppressed = 0;
    s.repeats = 0;
    s.lastShape.clear();
}

LogState::~LogState() {
    std::lock_guard lock(mutex);
    FlushRepeats(*this);
    if (file) std::fclose(file);
    file = nullptr;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::string shape = Shape(message);
    std::lock_guard lock(s.mutex);
    if (level == s.lastLevel && shape == s.lastShape) {
        if (++s.repeats > kRepeatsShown) {
            ++s.suppressed;
            return;
        }
    } else {
        FlushRepeats(s);
        s.lastLevel = level;
        s.lastShape = std::move(shape);
        s.repeats = 1;
    }
    Emit(s, level, message);
}

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.path = path;
    s.file = OpenForAppend(path, s.fileBytes);
    Rotate(s);
    return s.file != nullptr;
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    FlushRepeats(s);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetStderrEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

LogCapture::LogCapture(bool silenceStderr) : _silenced(silenceStderr) {
    _id = Log::AddSink([this](LogLevel level, std::string_view text) { _lines.push_back({level, std::string(text)}); });
    if (_silenced) Log::SetStderrEnabled(false);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_id);
    if (_silenced) Log::SetStderrEnabled(true);
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : _lines) n += l.level == level;
    return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : _lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace Engine
