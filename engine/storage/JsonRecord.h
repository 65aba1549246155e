#pragma once
// Reading data records (tuning, catalogues, device profiles) from JSON with defaults.
//
// A record is a plain struct whose member initialisers are its defaults. Its reader calls ReadField for each
// member: an absent field keeps its default silently; an ill-typed one keeps its default with a warning naming
// the key. Unknown keys are ignored. What counts as the right type:
//   - bool: only JSON booleans (0/1 or "true" are not booleans).
//   - integers (int, int64_t, uint8_t...): integer numbers in the member's range, and floats with no fraction
//     (3.0); 3.5 or an out-of-range value is ill-typed.
//   - float/double: any number; a value beyond float range is ill-typed.
//   - std::string: only strings.
//   - enums: their underlying integer (no range check; validate afterwards where it matters).
//   - std::vector<T>: an array whose every element is a T; one bad element keeps the whole default list.
//   - std::optional<T>: a T, or null for "none".
//   - nested records: a JSON object, read by a free function `void ReadJson(const nlohmann::json&, T&)` found
//     next to T (argument-dependent lookup); its own fields keep their defaults the same way.
//
// ParseRecord parses a whole document (comments allowed, depth and size bounded, see JsonDocument.h); when the
// text does not parse, is not an object, or
// the reader throws, it logs an error naming the record and the record keeps every default.
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonDocument.h"

namespace engine::json {

template <class T>
concept JsonRecordType = std::is_class_v<T> && requires(const nlohmann::json& j, T& record) { ReadJson(j, record); };

namespace detail {
void LogIllTyped(std::string_view key, const nlohmann::json& value, std::string_view expected);
void LogRecordError(std::string_view recordName, std::string_view problem);

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct OptionalValue {
    using type = T;
};
template <class T>
struct OptionalValue<std::optional<T>> {
    using type = T;
};

// Names the JSON type a member wants, for the ill-typed warning.
template <class T>
constexpr std::string_view ExpectedName() {
    using V = typename OptionalValue<T>::type;
    if constexpr (std::same_as<V, bool>) return "a boolean";
    else if constexpr (std::same_as<V, std::string>) return "a string";
    else if constexpr (std::floating_point<V>) return "a number";
    else if constexpr (std::integral<V> || std::is_enum_v<V>) return "an integer in range";
    else if constexpr (IsVector<V>::value) return "an array of the right elements";
    else return "an object";
}
}  // namespace detail

// ReadValue: true and `out` assigned when `v` has the right type; false and `out` untouched otherwise.
bool ReadValue(const nlohmann::json& v, bool& out);
bool ReadValue(const nlohmann::json& v, float& out);
bool ReadValue(const nlohmann::json& v, double& out);
bool ReadValue(const nlohmann::json& v, std::string& out);

template <std::integral T>
    requires(!std::same_as<T, bool>)
bool ReadValue(const nlohmann::json& v, T& out) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(u);
        return true;
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (i < 0 || static_cast<std::uint64_t>(i) > std::numeric_limits<T>::max()) return false;
        } else {
            if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) return false;
        }
        out = static_cast<T>(i);
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The +1 keeps the upper bound exact for 64-bit types, whose max is not a double.
        if (!std::isfinite(d) || std::trunc(d) != d) return false;
        if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
            d >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
            return false;
        out = static_cast<T>(d);
        return true;
    }
    return false;
}

template <class E>
    requires std::is_enum_v<E>
bool ReadValue(const nlohmann::json& v, E& out) {
    std::underlying_type_t<E> raw{};
    if (!ReadValue(v, raw)) return false;
    out = static_cast<E>(raw);
    return true;
}

template <JsonRecordType T>
bool ReadValue(const nlohmann::json& v, T& out) {
    if (!v.is_object()) return false;
    ReadJson(v, out);
    return true;
}

template <class T>
bool ReadValue(const nlohmann::json& v, std::optional<T>& out);

template <class T>
bool ReadValue(const nlohmann::json& v, std::vector<T>& out) {
    if (!v.is_array()) return false;
    std::vector<T> items;
    items.reserve(v.size());
    for (const auto& element : v) {
        T item{};
        if (!ReadValue(element, item)) return false;
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

template <class T>
bool ReadValue(const nlohmann::json& v, std::optional<T>& out) {
    if (v.is_null()) {
        out.reset();
        return true;
    }
    T value{};
    if (!ReadValue(v, value)) return false;
    out = std::move(value);
    return true;
}

// Reads j[key] into `field`. True when the field was present and well-typed.
template <class T>
bool ReadField(const nlohmann::json& j, const char* key, T& field) {
    if (!j.is_object()) return false;
    const auto it = j.find(key);
    if (it == j.end()) return false;
    if (ReadValue(*it, field)) return true;
    detail::LogIllTyped(key, *it, detail::ExpectedName<T>());
    return false;
}

template <class T, class ReadFn>
    requires std::invocable<ReadFn&, const nlohmann::json&, T&>
bool ParseRecord(std::string_view text, T& record, ReadFn&& readFn, std::string_view recordName = "record") {
    ParsedDocument parsed = ParseDocument(text);
    if (!parsed.ok()) {
        detail::LogRecordError(recordName, parsed.problem);
        return false;
    }
    const nlohmann::json& document = parsed.document;
    if (!document.is_object()) {
        detail::LogRecordError(recordName, std::string("is a JSON ") + document.type_name() + ", not an object");
        return false;
    }
    // Read into a copy so a reader that throws halfway leaves the defaults whole.
    T copy = record;
    try {
        readFn(std::as_const(document), copy);
    } catch (const std::exception& e) {
        detail::LogRecordError(recordName, std::string("could not be read: ") + e.what());
        return false;
    }
    record = std::move(copy);
    return true;
}

// Same, for a record type that has a ReadJson overload.
template <JsonRecordType T>
bool ParseRecord(std::string_view text, T& record, std::string_view recordName) {
    return ParseRecord(text, record, [](const nlohmann::json& j, T& r) { ReadJson(j, r); }, recordName);
}

}  // namespace engine::json
