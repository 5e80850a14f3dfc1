#pragma once

#include "framework/data/QDataBlock.h"
#include "framework/data/QValue.h"

namespace Game {

// Player settings; the boot binds them to the audio volumes and the haptics switch.
class DataSettings final : public Quorix::Framework::QDataBlock<DataSettings> {
public:
    // 0 to 1.
    static Quorix::Framework::QValue<float>& soundVolume() { return instance()._soundVolume; }
    // 0 to 1.
    static Quorix::Framework::QValue<float>& musicVolume() { return instance()._musicVolume; }
    static Quorix::Framework::QValue<bool>& vibration() { return instance()._vibration; }

    template <class V>
    void Fields(V& v) {
        v("_soundVolume", _soundVolume);
        v("_musicVolume", _musicVolume);
        v("_vibration", _vibration);
    }

protected:
    // A volume outside 0 to 1 is mended on load; one that is not a number goes back to full.
    void Init() override {
        QDataBlock::Init();
        Repair("_soundVolume", _soundVolume, 0.f, 1.f, 1.f);
        Repair("_musicVolume", _musicVolume, 0.f, 1.f, 1.f);
    }

private:
    Quorix::Framework::QValue<float> _soundVolume{1.f};
    Quorix::Framework::QValue<float> _musicVolume{1.f};
    Quorix::Framework::QValue<bool> _vibration{true};
};

}  // namespace Game
