/*
 * Finds asset files by relative name under one root folder. Text, path and folder lookups all go
 * through Resolve, which checks the form of the name before joining it to assetRoot. The root is
 * worked out again on each call, so a new override takes effect at the next lookup. Prefabs come
 * from PrefabRegistry and involve no root folder.
 */
#include "engine/storage/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/File.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string& RootOverride() {
    static std::string root;
    return root;
}

bool IsSafeName(std::string_view name) {
    if (name.empty()) return false;
    const fs::path path(name);
    // On Windows "C:x" and "/x" are not absolute, yet joining either to the root would discard
    // part or all of it, so root names and root directories are tested separately.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Compares whole path parts, so "a/../b" is refused while "a..b" is allowed.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

std::optional<fs::path> Resolve(std::string_view name, std::string_view what) {
    if (!IsSafeName(name)) {
        Debug::LogError("[resources] refused " + std::string(what) + " name '" + std::string(name) +
                        "' (names are relative to the asset root, without '..')");
        return std::nullopt;
    }
    return fs::path(Resources::assetRoot()) / fs::path(name);
}

bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

void LogMissing(std::string_view what, std::string_view name) {
    Debug::LogWarning("[resources] " + std::string(what) + " '" + std::string(name) + "' not found under '" +
                      Resources::assetRoot() + "'");
}

}  // namespace

void Resources::SetAssetRoot(std::string dir) { RootOverride() = std::move(dir); }

std::string Resources::assetRoot() {
    if (!RootOverride().empty()) return RootOverride();
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("ROOFTOP_ASSETS"); env && *env) return env;
    return ROOFTOP_ASSET_DIR;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const auto base = Resolve(name, "text asset");
    if (!base) return std::nullopt;
    for (const char* extension : {"", ".json", ".txt"}) {
        fs::path candidate = *base;
        // Appends and does not replace: "level.1" is tried as "level.1", "level.1.json" and
        // "level.1.txt".
        candidate += extension;
        if (IsFile(candidate)) return File::ReadAllText(candidate.string());
    }
    LogMissing("text asset", name);
    return std::nullopt;
}

std::optional<std::string> Resources::AssetPath(std::string_view name) {
    const auto base = Resolve(name, "asset");
    if (!base) return std::nullopt;
    if (IsFile(*base)) return base->string();
    std::error_code ec;
    std::vector<fs::path> matches;
    for (fs::directory_iterator it(base->parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        // stem drops only the last extension, so "hit" finds "hit.wav" but not "hit.old.wav". A
        // missing folder sets ec and the loop never starts.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && it->path().stem() == base->filename()) matches.push_back(it->path());
    }
    // Directory order is unspecified; taking the smallest path makes "hit.ogg" win over "hit.wav"
    // on every run.
    if (!matches.empty()) return std::min_element(matches.begin(), matches.end())->string();
    LogMissing("asset", name);
    return std::nullopt;
}

std::vector<std::string> Resources::ListAssets(std::string_view folder) {
    std::vector<std::string> names;
    std::string trimmed(folder);
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    // A folder given as "" or "/" is empty by now, so Resolve refuses it with an error line and
    // the list is empty.
    const auto base = Resolve(trimmed, "folder");
    if (!base) return names;
    std::error_code ec;
    for (fs::directory_iterator it(*base, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(trimmed + "/" + it->path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<Prefab> Resources::LoadPrefab(const std::string& name) {
    auto prefab = PrefabRegistry::Find(name);
    if (!prefab) Debug::LogError("[resources] no prefab named '" + name + "' is registered");
    return prefab;
}

}  // namespace engine
