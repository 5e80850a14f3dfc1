#include "framework/audio/FactoryAudio.h"

namespace Quorix::Framework {

const FactoryAudio& FactoryAudio::Get() {
    static const FactoryAudio s_silent;
    const FactoryAudio* asset = instance();
    return asset ? *asset : s_silent;
}

}  // namespace Quorix::Framework
