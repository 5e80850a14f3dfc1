#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/core/TypeName.h"
#include "framework/data/FieldCodec.h"
#include "framework/singleton/AssetLimits.h"
#include "framework/singleton/AssetSingletonRegistry.h"

namespace Quorix::Framework {

// A settings asset: authored values read once from "SingletonAssets/<full type name>.json" into T's
// declared fields (Fields(), as for saved blocks); a field the file leaves out keeps its default, and
// so does a number outside the range T's Limits() gives it (see AssetLimits), with an error naming
// the file and the field. Read-only at run time. Every type used is registered for
// AssetSingletonRegistry::ValidateAll. A torn-down world (Engine::Shutdown) forgets the asset, so the
// next world reads it again; the old object stays allocated for whoever still points at it.
template <class T>
class AssetSingleton {
public:
    static constexpr std::string_view s_rootFolderName = "SingletonAssets";

    // The asset, loaded on first use; nullptr (with a logged error) while it is missing or malformed,
    // in which case the next call looks again.
    static const T* instance() {
        if (!s_instance) Load();
        return s_instance.get();
    }

    static std::string resourcePath() { return std::string(s_rootFolderName) + "/" + TypeName<T>() + ".json"; }

protected:
    AssetSingleton() { (void)s_registered; }
    ~AssetSingleton() = default;

private:
    // Loads the asset unless it is loaded; adds what is wrong with it, from this load or the one
    // that made the instance.
    static void Validate(std::vector<std::string>& errors) {
        if (!s_instance) Load();
        errors.insert(errors.end(), s_problems.begin(), s_problems.end());
    }

    // One attempt; every problem is logged once, as the attempt finds it.
    static void Load() {
        s_problems.clear();
        const std::string path = resourcePath();
        std::optional<std::string> text = Engine::Resources::LoadText(path);
        if (!text) return Problem(path + ": not found in the assets");
        std::string error;
        std::unique_ptr<T> asset = Parse(*text, error);
        if (!asset) return Problem(path + ": " + error);
        for (const std::string& outOfRange : AssetLimits<T>::Check(*asset)) Problem(path + ": " + outOfRange);
        s_instance = std::move(asset);
        static const bool s_hooked = [] {
            Engine::Engine::AddShutdownHook([] {
                if (s_instance) s_retired.push_back(std::move(s_instance));
                s_problems.clear();
            });
            return true;
        }();
        (void)s_hooked;
    }

    static void Problem(std::string error) {
        Engine::Log::Error("Settings asset " + error);
        s_problems.push_back(std::move(error));
    }

    static std::unique_ptr<T> Parse(const std::string& text, std::string& error) {
        auto asset = std::make_unique<T>();
        try {
            const nlohmann::json document = nlohmann::json::parse(text);
            if (!document.is_object()) throw FieldError("the top level is not an object");
            FieldCodec::Decode(document, *asset);
        } catch (const std::exception& e) {
            error = e.what();
            return nullptr;
        }
        return asset;
    }
    // Reads a document as Load does, range check included, without keeping it.
    static bool Check(const std::string& text, std::string& error) {
        std::unique_ptr<T> asset = Parse(text, error);
        if (!asset) return false;
        (void)AssetLimits<T>::Check(*asset);
        return true;
    }

    static inline std::unique_ptr<const T> s_instance;
    static inline std::vector<std::unique_ptr<const T>> s_retired;
    static inline std::vector<std::string> s_problems;
    static inline const bool s_registered = AssetSingletonRegistry::Register(resourcePath(), &Validate, &Check);
};

}  // namespace Quorix::Framework
