#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/core/TypeName.h"
#include "framework/data/FieldHash.h"
#include "framework/data/QDataCommit.h"
#include "framework/data/QDataEntry.h"
#include "framework/data/QDataHelper.h"
#include "framework/data/QValue.h"

namespace Quorix::Framework {

// A saved data block: one instance per class T, loaded from its file on first use (a fresh block when
// there is no readable file). QDataCommit writes it with every other changed block at the end of the
// frame that changed it, on application pause and quit, and when Save() is called. T lists its saved
// fields with Fields() (see FieldCodec) and gives each its default in the member initialiser, so a
// field an older file lacks keeps its default. An Init override calls the base first and may then
// adjust values on every load, mending impossible ones with Repair. Main thread only.
template <class T>
class QDataBlock {
public:
    virtual ~QDataBlock() = default;

    static T& instance() {
        if (!s_instance) Load();
        return *s_instance;
    }

    // Saves the block together with every other changed block: at once between frames, at the end of
    // the frame inside one (so a kill never saves half a frame). False (and one logged error) when
    // the commit failed, in which case the previous files are untouched.
    static bool Save() {
        instance();
        return QDataCommit::Request(s_entry);
    }

    // Deletes the file and forgets the instance; the next use starts from a fresh block.
    static void Delete() {
        static_cast<QDataBlock&>(instance()).OnDeleted();
        Retire();
        s_entry.savedHash.reset();
        s_entry.requested = false;
        s_entry.held = false;
        QDataHelper::Delete(fileName());
    }

    // The block's file name: its full type name ("Game.DataCurrency").
    static const std::string& fileName() { return TypeName<T>(); }

protected:
    QDataBlock() = default;
    QDataBlock(const QDataBlock&) = delete;
    QDataBlock& operator=(const QDataBlock&) = delete;

    // Subscribes saving to application pause and quit, once per world.
    virtual void Init() { QDataCommit::ListenToApplication(); }
    virtual void OnSaved() {}
    virtual void OnDeleted() {}

    // For Init: a loaded value no play can give (NaN or infinite, or outside lo..hi) becomes `fallback`
    // (when not finite) or the nearer bound, with one logged error; the block is then written clean
    // at the next commit.
    template <class V>
    static void Repair(std::string_view field, QValue<V>& value, V lo, V hi, V fallback) {
        V v = value.value();
        if (RepairValue(field, v, lo, hi, fallback)) value.SetValue(v);
    }
    template <class V>
    static void Repair(std::string_view field, V& value, V lo, V hi, V fallback) {
        RepairValue(field, value, lo, hi, fallback);
    }
    // For Init: reports another mend of loaded data, with the same consequences as Repair.
    static void Repaired(std::string_view what) {
        Engine::Log::Error("QDataBlock: block " + fileName() + ": " + std::string(what));
        s_repaired = true;
    }

private:
    class Entry final : public QDataEntry {
    public:
        const std::string& fileName() const override { return QDataBlock::fileName(); }
        bool loaded() const override { return s_instance != nullptr; }
        void Load() override { instance(); }
        std::uint64_t Hash() const override { return FieldHash::Of(*s_instance); }
        void OnSaved() override { static_cast<QDataBlock&>(*s_instance).OnSaved(); }
        bool Encode(std::string& bytes, std::string& error) const override {
            return QDataHelper::Encode(*s_instance, bytes, error);
        }
    };

    static void Load() {
        QDataCommit::RecoverFolder();
        QDataHelper::LoadOutcome outcome = QDataHelper::LoadOutcome::Missing;
        std::unique_ptr<T> block = QDataHelper::Load<T>(fileName(), &outcome);
        if (!block) block = std::make_unique<T>();
        // Remembered before Init, so Init may already use instance().
        s_instance = std::move(block);
        static const bool s_hooked = [] {
            Engine::Engine::AddShutdownHook(&Retire);
            return true;
        }();
        (void)s_hooked;
        QDataCommit::Register(s_entry);
        s_repaired = false;
        static_cast<QDataBlock&>(*s_instance).Init();
        s_entry.held = outcome == QDataHelper::LoadOutcome::Untouchable;
        // Only a file read whole and kept as it was matches the block; anything else is rewritten.
        if (outcome == QDataHelper::LoadOutcome::Clean && !s_repaired)
            s_entry.savedHash = s_entry.Hash();
        else
            s_entry.savedHash.reset();
    }

    template <class V>
    static bool RepairValue(std::string_view field, V& value, V lo, V hi, V fallback) {
        V fixed = value;
        bool finite = true;
        if constexpr (std::is_floating_point_v<V>) finite = std::isfinite(value);
        if (!finite) fixed = fallback;
        if (fixed < lo) fixed = lo;
        if (fixed > hi) fixed = hi;
        if (finite && fixed == value) return false;
        Repaired("field '" + std::string(field) + "' held " + std::to_string(value) +
                 ", which no play gives; it is now " + std::to_string(fixed));
        value = fixed;
        return true;
    }

    // A forgotten block stays allocated: screens may still hold its values and unsubscribe from them
    // later. A torn-down world (Engine::Shutdown) forgets the block too, so the next world reads the file.
    static void Retire() {
        if (s_instance) s_retired.push_back(std::move(s_instance));
    }

    static inline std::unique_ptr<T> s_instance;
    static inline std::vector<std::unique_ptr<T>> s_retired;
    static inline Entry s_entry;
    static inline bool s_repaired = false;
};

}  // namespace Quorix::Framework
