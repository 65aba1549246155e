#pragma once
// Designer-edited assets (quest definitions, catalogues, tuning) found by name under the asset root.
//
// The root is, first match wins: the folder given to SetAssetRoot, the ROOFTOP_ASSETS environment variable, the
// build's assets folder (ROOFTOP_ASSET_DIR). Names are relative, use '/' for subfolders and may omit the
// extension: LoadText tries the exact name, then ".json", then ".txt"; AssetPath tries the exact name, then any
// file in that folder with that stem (the first in name order). Absolute names and names with a ".." part are
// refused, so content cannot reach outside the root. Every miss is a log line and nullopt.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/storage/JsonRecord.h"

namespace engine {

class Resources {
public:
    static std::optional<std::string> LoadText(std::string_view name);
    // Full path of an existing binary asset (image, sound).
    static std::optional<std::string> AssetPath(std::string_view name);
    // The asset names (folder/stem, as the loaders take them) of the files directly in `folder`, in name
    // order; a missing folder gives none, without a log line (an optional folder is common).
    static std::vector<std::string> ListAssets(std::string_view folder);

    // Loads a text asset and reads it as a JSON record; on any miss the record keeps its defaults.
    template <class T, class ReadFn>
    static bool LoadRecord(std::string_view name, T& record, ReadFn&& readFn) {
        auto text = LoadText(name);
        if (!text) return false;
        return json::ParseRecord(*text, record, std::forward<ReadFn>(readFn), "asset '" + std::string(name) + "'");
    }

    // A prefab registered under `name` (content registers its prefabs at start); a miss is a log line.
    static std::optional<Prefab> LoadPrefab(const std::string& name);

    // Empty restores the default lookup.
    static void SetAssetRoot(std::string dir);
    static std::string assetRoot();
};

}  // namespace engine
