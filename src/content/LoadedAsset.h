#pragma once
// One loaded asset of any kind: its type and the value. A request for a type the asset is not gets
// nothing, the way a picture asked for as a music record would.
#include <memory>
#include <typeindex>

namespace Loam::AssetBundle {

struct LoadedAsset {
    std::type_index type = typeid(void);
    std::shared_ptr<const void> value;

    template <class T>
    static LoadedAsset Of(T asset) {
        return {typeid(T), std::make_shared<const T>(std::move(asset))};
    }
    template <class T>
    std::shared_ptr<const T> As() const {
        if (type != typeid(T) || value == nullptr) return nullptr;
        return std::static_pointer_cast<const T>(value);
    }
};

}  // namespace Loam::AssetBundle
