#pragma once

#include <utility>

#include "framework/events/EventList.h"

namespace Quorix::Framework {

// An observable saved value: setting an equal value is silent; a different one is stored first and
// then announced, so a listener reading value() already sees it. Listeners are never saved.
template <class T>
class QValue {
public:
    QValue() = default;
    explicit QValue(T defaultValue) : _value(std::move(defaultValue)) {}
    QValue(const QValue&) = delete;
    QValue& operator=(const QValue&) = delete;

    const T& value() const { return _value; }
    void SetValue(T value) {
        if (value == _value) return;
        _value = std::move(value);
        // Every listener hears the value that was set, even if an earlier one sets it again.
        const T announced = _value;
        eventValueChanged.Invoke(announced);
    }

    EventList<const T&> eventValueChanged;

private:
    T _value{};
};

}  // namespace Quorix::Framework
