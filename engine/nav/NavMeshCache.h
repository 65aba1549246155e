#pragma once
// The baked navigation mesh kept in a file between runs, keyed by what was baked (the sources' geometry,
// carved volumes and build settings), so a city that did not change loads its mesh instead of baking it.
// Only engine/nav sources include this header.
//
// File: tag "RTNAVMSH", u32 format version, u64 key, u64 checksum of the tile data, u32 length, tile data.
// Nothing in the file is trusted: a wrong tag, version or key, a short file, trailing bytes, a checksum
// that does not match or tile data whose counts, sizes and indices do not hold together is a miss, and the
// caller bakes again. Writes are atomic.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/nav/NavInternal.h"

namespace engine {

class NavMeshCache {
public:
    static constexpr std::uint32_t kFormatVersion = 1;

    // What a bake depends on, hashed in a fixed order (FNV-1a over the bytes).
    static std::uint64_t Key(const NavGeometry& geometry, const std::vector<Bounds>& carved,
                             const NavMeshBuildSettings& settings);

    // Tile data for `key`, ready for Detour; nullopt (with a log line unless the file is absent) otherwise.
    static std::optional<std::vector<std::uint8_t>> Read(const std::string& path, std::uint64_t key);
    static bool Write(const std::string& path, std::uint64_t key, std::span<const std::uint8_t> tile);

    // The whole file image for `key`, and its reader on bytes (what Read does after loading the file).
    static std::vector<std::uint8_t> Encode(std::uint64_t key, std::span<const std::uint8_t> tile);
    static std::optional<std::vector<std::uint8_t>> Decode(std::span<const std::uint8_t> file, std::uint64_t key,
                                                           std::string* why = nullptr);

    // True when Detour can take `tile` without reading out of it: header, section sizes and every index.
    static bool ValidTile(std::span<const std::uint8_t> tile, std::string* why = nullptr);
};

}  // namespace engine
