#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ClassWide.h"

namespace engine {

/// The one `Asset` of that name, made by `read()` when it is first asked for.
template <class Asset, class Read>
std::shared_ptr<Asset> CachedAsset(std::string_view name, Read read) {
    static ClassWide<std::map<std::string, std::shared_ptr<Asset>, std::less<>>> loaded;
    const auto found = loaded->find(name);
    return found != loaded->end() ? found->second : loaded->emplace(name, read()).first->second;
}

}  // namespace engine
