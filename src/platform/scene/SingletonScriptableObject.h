#pragma once

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/scene/SingletonTypeName.h"

#include <exception>
#include <memory>
#include <string>

namespace Morvane::Platform {

// Base of a data asset loaded once by the type's name from the top of the resource folders.
// T is the derived class; it must be default-constructible and read its asset text in ReadAsset.
template <class T> class SingletonScriptableObject {
public:
    virtual ~SingletonScriptableObject() = default;

    // The loaded asset; an empty T made in memory when none ships.
    static T& Instance() {
        if (!instance_) instance_ = Load();
        return *instance_;
    }
    static void ResetForTesting() { instance_.reset(); }

protected:
    // Fills the record from the asset's text; throws when the text does not fit.
    virtual void ReadAsset(const std::string& text) = 0;

private:
    static std::unique_ptr<T> Load() {
        const std::string name = SingletonTypeName<T>();
        auto asset = std::make_unique<T>();
        const auto text = Resources::LoadText(name);
        if (!text) {
            Log::Info("Creating Resources/" + name + ".asset");
            return asset;
        }
        try {
            static_cast<SingletonScriptableObject*>(asset.get())->ReadAsset(*text);
        } catch (const std::exception& e) {
            // A damaged asset gives the empty one, so the game still starts; the log names the asset.
            Log::Error("Resources/{} cannot be read: {}", name, e.what());
            asset = std::make_unique<T>();
        }
        return asset;
    }

    static inline std::unique_ptr<T> instance_;
};

} // namespace Morvane::Platform
