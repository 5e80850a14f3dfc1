#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorix::Sdk {

// Shows app-open ads: the first one that loads after launch (when remote pacing asks for it) and one
// at every resume from pause. Lives on the persistent object "QuorixAppOpen".
class QuorixAppOpenManager final : public Engine::Component {
public:
    static constexpr const char* kObjectName = "QuorixAppOpen";

    static QuorixAppOpenManager* INSTANCE() { return s_instance.get(); }
    // True until the first app-open ad has loaded in this process.
    static bool needShowAppOpenFirst() { return s_needShowAppOpenFirst; }

    // Called when an app-open ad has loaded; acts only the first time.
    void CheckShowAppOpenFirst();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<QuorixAppOpenManager> s_instance;
    static inline bool s_needShowAppOpenFirst = true;

    int _pauseListener = 0;
};

}  // namespace Quorix::Sdk
