#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/pool/ObjectPool.h"

namespace Quorix::Framework {

// A pool of copies of a registered template (Engine::Templates): taking one activates it, giving it
// back deactivates it.
class TemplatePool final : public ObjectPool<Engine::Ref<Engine::GameObject>> {
public:
    TemplatePool(std::string templateName, int defaultCapacity);
};

}  // namespace Quorix::Framework
