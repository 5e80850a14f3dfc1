#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/app/AppCallback.h"
#include "framework/core/TypeName.h"
#include "framework/data/QDataHelper.h"

namespace Quorix::Framework {

// A saved data block: one instance per class T, loaded from its file on first use (a fresh block when
// there is no readable file), saved on application pause and quit and whenever Save() is called. T
// lists its saved fields with Fields() (see FieldCodec) and gives each its default in the member
// initialiser, so a field an older file lacks keeps its default. An Init override calls the base first
// and may then adjust values on every load. Main thread only.
template <class T>
class QDataBlock {
public:
    virtual ~QDataBlock() = default;

    static T& instance() {
        if (!s_instance) Load();
        return *s_instance;
    }

    // Writes the whole block atomically; false (and one logged error) when the file could not be
    // written, in which case the previous save is untouched.
    static bool Save() {
        T& block = instance();
        static_cast<QDataBlock&>(block).OnSaved();
        return QDataHelper::Save(block, fileName());
    }

    // Deletes the file and forgets the instance; the next use starts from a fresh block.
    static void Delete() {
        static_cast<QDataBlock&>(instance()).OnDeleted();
        Retire();
        QDataHelper::Delete(fileName());
    }

    // The block's file name: its full type name ("Game.DataCurrency").
    static const std::string& fileName() { return TypeName<T>(); }

protected:
    QDataBlock() = default;
    QDataBlock(const QDataBlock&) = delete;
    QDataBlock& operator=(const QDataBlock&) = delete;

    // Subscribes the block's saving to application pause and quit, once per world.
    virtual void Init() {
        AppCallback* app = AppCallback::instance();
        if (!app) return;  // quitting: nothing left to hear
        const Listener<bool> pause(&AppCallback_ApplicationPause);
        if (!app->eventApplicationPause.Contains(pause)) app->eventApplicationPause.Subscribe(pause);
        const Listener<> quit(&AppCallback_ApplicationQuit);
        if (!app->eventApplicationQuit.Contains(quit)) app->eventApplicationQuit.Subscribe(quit);
    }
    virtual void OnSaved() {}
    virtual void OnDeleted() {}

private:
    static void Load() {
        std::unique_ptr<T> block = QDataHelper::Load<T>(fileName());
        if (!block) block = std::make_unique<T>();
        // Remembered before Init, so Init may already use instance().
        s_instance = std::move(block);
        static const bool s_hooked = [] {
            Engine::Engine::AddShutdownHook(&Retire);
            return true;
        }();
        (void)s_hooked;
        static_cast<QDataBlock&>(*s_instance).Init();
    }

    // A forgotten block stays allocated: screens may still hold its values and unsubscribe from them
    // later. A torn-down world (Engine::Shutdown) forgets the block too, so the next world reads the file.
    static void Retire() {
        if (s_instance) s_retired.push_back(std::move(s_instance));
    }

    // Static, so they stay valid after Delete: the next pause or quit saves whichever block is current.
    static void AppCallback_ApplicationPause(bool paused) {
        if (paused) Save();
    }
    static void AppCallback_ApplicationQuit() { Save(); }

    static inline std::unique_ptr<T> s_instance;
    static inline std::vector<std::unique_ptr<T>> s_retired;
};

}  // namespace Quorix::Framework
