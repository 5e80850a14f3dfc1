/*
 * Builds the pool by giving ObjectPool a factory that copies the named template, plus the
 * callbacks that switch copies on and off.
 */
#include "framework/pool/TemplatePool.h"

#include <utility>

#include "engine/core/Templates.h"
#include "framework/pool/SceneObjectActivation.h"

namespace Quorix::Framework {

namespace {
using Handle = Engine::Ref<Engine::GameObject>;
}  // namespace

// The closure owns the name, since copies are made long after construction.
TemplatePool::TemplatePool(std::string templateName, int defaultCapacity)
    : ObjectPool([name = std::move(templateName)]() -> Handle { return Engine::Templates::Instantiate(name); },
                 &ActivatePooled<Handle>, &DeactivatePooled<Handle>, false, true, defaultCapacity,
                 kDefaultMaxSize) {}

}  // namespace Quorix::Framework
