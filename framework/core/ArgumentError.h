#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Quorix::Framework {

// An argument failure with fixed message text and the name of the offending parameter.
template <class Base>
class BasicArgumentError : public Base {
public:
    BasicArgumentError(const std::string& message, std::string paramName)
        : Base(message), _paramName(std::move(paramName)) {}

    const std::string& paramName() const { return _paramName; }

private:
    std::string _paramName;
};

using ArgumentError = BasicArgumentError<std::invalid_argument>;
using ArgumentOutOfRangeError = BasicArgumentError<std::out_of_range>;

}  // namespace Quorix::Framework
