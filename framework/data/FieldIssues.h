#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/data/FieldError.h"

namespace Quorix::Framework {

// The fields a lenient decode had to leave at their defaults. Only the first few errors are kept, so a
// file with a million bad entries costs a count, not a million messages.
class FieldIssues {
public:
    static constexpr std::size_t kKept = 8;

    void Add(FieldError error) {
        ++_count;
        if (_errors.size() < kKept) _errors.push_back(std::move(error));
    }
    // Where the errors added from now on start; see Enclose.
    std::size_t mark() const { return _errors.size(); }
    // Puts `name` in front of the path of every kept error added since `mark`.
    void Enclose(std::size_t mark, std::string_view name) {
        for (std::size_t i = mark; i < _errors.size(); ++i) _errors[i].Enclose(name);
    }

    bool empty() const { return _count == 0; }
    // Every error, kept or not.
    std::size_t count() const { return _count; }
    const std::vector<FieldError>& kept() const { return _errors; }

private:
    std::vector<FieldError> _errors;
    std::size_t _count = 0;
};

}  // namespace Quorix::Framework
