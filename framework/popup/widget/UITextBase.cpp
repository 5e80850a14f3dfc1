/*
 * Returns the assigned label, or finds and remembers one on the same object when unset.
 */
#include "framework/popup/widget/UITextBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Text.h"

namespace Quorix::Framework {

Engine::Text* UITextBase::text() {
    if (!_text) _text = GetComponent<Engine::Text>();
    return _text.get();
}

}  // namespace Quorix::Framework
