#include "framework/scene/QFactory.h"

namespace Quorix::Framework {

const QFactory& QFactory::Get() {
    static const QFactory s_defaults;
    const QFactory* asset = instance();
    return asset ? *asset : s_defaults;
}

}  // namespace Quorix::Framework
