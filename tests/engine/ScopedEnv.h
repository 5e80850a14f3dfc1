#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

// Sets an environment variable for one test and restores the old value afterwards.
class ScopedEnv {
public:
    explicit ScopedEnv(const char* name) : _name(name) {
        if (const char* v = std::getenv(name)) _old = v;
    }
    ~ScopedEnv() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    // nullptr unsets it.
    void Set(const char* value) const { value ? ::setenv(_name, value, 1) : ::unsetenv(_name); }
    const std::optional<std::string>& old() const { return _old; }

private:
    const char* _name;
    std::optional<std::string> _old;
};
