#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Quorix::Framework {

// A saved or authored value that does not fit its field; the path names the field ("_data.3._level").
class FieldError : public std::exception {
public:
    explicit FieldError(std::string reason) : _reason(std::move(reason)) { Rebuild(); }

    // Puts the enclosing field or element in front of the path, as the error travels outwards.
    void Enclose(std::string_view name) {
        _path = _path.empty() ? std::string(name) : std::string(name) + "." + _path;
        Rebuild();
    }

    const std::string& path() const { return _path; }
    const char* what() const noexcept override { return _message.c_str(); }

private:
    void Rebuild() { _message = _path.empty() ? _reason : "field '" + _path + "': " + _reason; }

    std::string _path;
    std::string _reason;
    std::string _message;
};

}  // namespace Quorix::Framework
