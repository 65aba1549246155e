#pragma once
// The platform's binary object serializer: writes records with their member names and types, and reads them
// back against a schema the caller declares in code. The file never chooses what is built: the reader walks the
// caller's fields in order and checks each name and type it meets, so a file can fill the caller's record or
// fail, never make an object of its own choosing.
//
// Layout (little-endian, engine/storage/BinaryWriter.h):
//   magic "RTSO", u16 version, string root type name, u32 record count, then the records.
//   A record is its fields in declared order, each a string name, a u8 kind and the value, then an end mark
//   (an empty name with kind 0). A nested record value starts with its type name.
//   Values: int32, float, bool (one byte), string (u32 length and bytes), string list (u32 count, strings),
//   int map (u32 count, key and int32 pairs), record map (u32 count, key and record), record list (u32 count,
//   records).
//
// Choices: every count is checked against a cap and against the bytes left before anything is reserved; a map
// key met twice, a wrong name, kind or type name, a short file or bytes after the last record fail the read
// with a message. A failed read leaves whatever the callback had filled, so callers read into a fresh record
// and keep it only on success.
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/BinaryReader.h"
#include "engine/storage/BinaryWriter.h"

namespace platform::serializer {

enum class FieldKind : std::uint8_t {
    End = 0,
    Int32 = 1,
    Float = 2,
    Bool = 3,
    String = 4,
    StringList = 5,
    Int32Map = 6,
    RecordMap = 7,
    RecordList = 8,
};

constexpr std::uint16_t kVersion = 1;

struct Limits {
    // Most entries one list or map may hold.
    std::uint32_t maxCount = 65536;
};

class RecordWriter {
public:
    explicit RecordWriter(engine::BinaryWriter& out) : out_(out) {}

    void Int32(std::string_view name, std::int32_t value);
    void Float(std::string_view name, float value);
    void Bool(std::string_view name, bool value);
    void String(std::string_view name, std::string_view value);
    void StringList(std::string_view name, const std::vector<std::string>& values);
    void Int32Map(std::string_view name, const std::map<std::string, std::int32_t>& values);

    // `write(RecordWriter&, const V&)` writes the fields of one value.
    template <class V, class WriteFn>
    void RecordMap(std::string_view name, std::string_view valueType, const std::map<std::string, V>& values,
                   WriteFn&& write) {
        BeginCollection(name, FieldKind::RecordMap, values.size());
        for (const auto& [key, value] : values) {
            out_.WriteString(key);
            BeginRecord(valueType);
            write(*this, value);
            EndRecord();
        }
    }
    template <class V, class WriteFn>
    void RecordList(std::string_view name, std::string_view itemType, const std::vector<V>& values, WriteFn&& write) {
        BeginCollection(name, FieldKind::RecordList, values.size());
        for (const V& value : values) {
            BeginRecord(itemType);
            write(*this, value);
            EndRecord();
        }
    }

    void BeginRecord(std::string_view type) { out_.WriteString(type); }
    void EndRecord();

private:
    void Header(std::string_view name, FieldKind kind);
    void BeginCollection(std::string_view name, FieldKind kind, std::size_t count);

    engine::BinaryWriter& out_;
};

class RecordReader {
public:
    RecordReader(engine::BinaryReader& in, Limits limits) : in_(in), limits_(limits) {}

    // Each answers false (and sets the sticky failure with a message) when the next field is not `name` of
    // that kind or its value does not fit; `out` is then left as it was.
    bool Int32(std::string_view name, std::int32_t& out);
    bool Float(std::string_view name, float& out);
    bool Bool(std::string_view name, bool& out);
    bool String(std::string_view name, std::string& out);
    bool StringList(std::string_view name, std::vector<std::string>& out);
    bool Int32Map(std::string_view name, std::map<std::string, std::int32_t>& out);

    // `read(RecordReader&, V&)` reads the fields of one value into a default-made V.
    template <class V, class ReadFn>
    bool RecordMap(std::string_view name, std::string_view valueType, std::map<std::string, V>& out, ReadFn&& read) {
        const std::uint32_t count = BeginCollection(name, FieldKind::RecordMap, kMinKeyedRecordBytes);
        std::map<std::string, V> values;
        for (std::uint32_t i = 0; i < count && !failed(); ++i) {
            std::string key;
            if (!ReadKey(key)) break;
            if (values.contains(key)) return Fail("key '" + key + "' of '" + std::string(name) + "' met twice");
            V value{};
            if (!BeginRecord(valueType)) break;
            read(*this, value);
            if (!EndRecord()) break;
            values.emplace(std::move(key), std::move(value));
        }
        if (failed()) return false;
        out = std::move(values);
        return true;
    }
    template <class V, class ReadFn>
    bool RecordList(std::string_view name, std::string_view itemType, std::vector<V>& out, ReadFn&& read) {
        const std::uint32_t count = BeginCollection(name, FieldKind::RecordList, kMinRecordBytes);
        std::vector<V> values;
        for (std::uint32_t i = 0; i < count && !failed(); ++i) {
            V value{};
            if (!BeginRecord(itemType)) break;
            read(*this, value);
            if (!EndRecord()) break;
            values.push_back(std::move(value));
        }
        if (failed()) return false;
        out = std::move(values);
        return true;
    }

    bool BeginRecord(std::string_view type);
    bool EndRecord();

    bool failed() const { return failed_ || in_.failed(); }
    const std::string& error() const { return error_; }
    bool Fail(std::string message);

private:
    // Smallest encodings, so a count can be checked against the bytes left: a record is at least its type
    // name's length and an end mark (4 + 5 bytes); a keyed one adds its key's length.
    static constexpr std::size_t kMinRecordBytes = 9;
    static constexpr std::size_t kMinKeyedRecordBytes = 13;

    bool Header(std::string_view name, FieldKind kind);
    // The entry count, 0 on failure.
    std::uint32_t BeginCollection(std::string_view name, FieldKind kind, std::size_t minEntryBytes);
    bool ReadKey(std::string& key);

    engine::BinaryReader& in_;
    Limits limits_;
    bool failed_ = false;
    std::string error_;
};

struct ReadResult {
    bool ok = false;
    std::string error;  // empty when ok
};

using WriteFields = std::function<void(RecordWriter&)>;
using ReadFields = std::function<void(RecordReader&)>;

// One record of `type` as a whole file.
std::vector<std::uint8_t> WriteObject(std::string_view type, const WriteFields& write);
ReadResult ReadObject(std::span<const std::uint8_t> bytes, std::string_view type, const ReadFields& read,
                      Limits limits = {});

// A list of records of `type` as a whole file.
template <class T, class WriteFn>
std::vector<std::uint8_t> WriteList(std::string_view type, const std::vector<T>& items, WriteFn&& write);
template <class T, class ReadFn>
ReadResult ReadList(std::span<const std::uint8_t> bytes, std::string_view type, std::vector<T>& out, ReadFn&& read,
                    Limits limits = {});

namespace detail {
void WriteFrame(engine::BinaryWriter& out, std::string_view type, std::uint32_t count);
// The record count of a valid frame of `type`; 0 with the reader failed otherwise.
std::uint32_t ReadFrame(RecordReader& reader, engine::BinaryReader& in, std::string_view type,
                        std::size_t minRecordBytes);
ReadResult Finish(RecordReader& reader, engine::BinaryReader& in);
}  // namespace detail

template <class T, class WriteFn>
std::vector<std::uint8_t> WriteList(std::string_view type, const std::vector<T>& items, WriteFn&& write) {
    engine::BinaryWriter out;
    detail::WriteFrame(out, type, static_cast<std::uint32_t>(items.size()));
    RecordWriter writer(out);
    for (const T& item : items) {
        writer.BeginRecord(type);
        write(writer, item);
        writer.EndRecord();
    }
    return out.Take();
}

template <class T, class ReadFn>
ReadResult ReadList(std::span<const std::uint8_t> bytes, std::string_view type, std::vector<T>& out, ReadFn&& read,
                    Limits limits) {
    engine::BinaryReader in(bytes);
    RecordReader reader(in, limits);
    const std::uint32_t count = detail::ReadFrame(reader, in, type, 9);
    std::vector<T> items;
    for (std::uint32_t i = 0; i < count && !reader.failed(); ++i) {
        T item{};
        if (!reader.BeginRecord(type)) break;
        read(reader, item);
        if (!reader.EndRecord()) break;
        items.push_back(std::move(item));
    }
    ReadResult result = detail::Finish(reader, in);
    if (result.ok) out = std::move(items);
    return result;
}

}  // namespace platform::serializer
