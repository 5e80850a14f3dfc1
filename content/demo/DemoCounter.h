#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace Content {

// Counts the demo button's clicks, shows the count and reports it in the automation dump.
class DemoCounter : public Engine::Component {
public:
    void Bind(Engine::Text* label) { _label = label; }
    void Increment();
    int count() const { return _count; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Engine::Text* _label = nullptr;
    int _count = 0;
    int _dumpSection = 0;
};

}  // namespace Content
