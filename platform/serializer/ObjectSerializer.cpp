/*
 * Turns records described by the caller's callbacks into bytes and back. WriteObject puts down a
 * frame, then lets the callback add fields through RecordWriter; ReadObject checks the frame,
 * hands the callback a RecordReader and lets Finish turn the outcome into a ReadResult. Named
 * fields and end marks pass through Header on both sides, so the two callbacks must name the same
 * fields in the same order. A reader's failure is sticky: after the first one, later field reads
 * answer false without consuming bytes, so a callback need not check each result.
 */
#include "platform/serializer/ObjectSerializer.h"

#include <utility>

namespace platform::serializer {
namespace {

constexpr std::string_view kMagic = "RTSO";

// Used for the message about a wrong kind, where it names the kind that was expected, not the one
// found.
const char* KindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::End: return "end of record";
        case FieldKind::Int32: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::Bool: return "bool";
        case FieldKind::String: return "string";
        case FieldKind::StringList: return "string list";
        case FieldKind::Int32Map: return "int map";
        case FieldKind::RecordMap: return "record map";
        case FieldKind::RecordList: return "record list";
    }
    return "unknown kind";
}

}  // namespace

// --- writing ---

void RecordWriter::Header(std::string_view name, FieldKind kind) {
    // Name first, then kind: RecordReader::Header reads them in this order.
    out_.WriteString(name);
    out_.WriteUInt8(static_cast<std::uint8_t>(kind));
}

void RecordWriter::BeginCollection(std::string_view name, FieldKind kind, std::size_t count) {
    Header(name, kind);
    // The count is stored in 32 bits and not checked here. A collection must stay within the
    // maxCount its reader will use, 65536 by default, or it is refused on reading.
    out_.WriteUInt32(static_cast<std::uint32_t>(count));
}

// The end mark has the shape of a field header, so the reader can check it with the same Header
// call as a field.
void RecordWriter::EndRecord() { Header("", FieldKind::End); }

// A field "hp" takes 11 bytes: 4 for the name's length, 2 for its letters, 1 for the kind and 4
// for the value.
void RecordWriter::Int32(std::string_view name, std::int32_t value) {
    Header(name, FieldKind::Int32);
    out_.WriteInt32(value);
}

void RecordWriter::Float(std::string_view name, float value) {
    Header(name, FieldKind::Float);
    out_.WriteFloat(value);
}

void RecordWriter::Bool(std::string_view name, bool value) {
    Header(name, FieldKind::Bool);
    out_.WriteBool(value);
}

void RecordWriter::String(std::string_view name, std::string_view value) {
    Header(name, FieldKind::String);
    out_.WriteString(value);
}

void RecordWriter::StringList(std::string_view name, const std::vector<std::string>& values) {
    BeginCollection(name, FieldKind::StringList, values.size());
    for (const std::string& v : values) out_.WriteString(v);
}

void RecordWriter::Int32Map(std::string_view name, const std::map<std::string, std::int32_t>& values) {
    BeginCollection(name, FieldKind::Int32Map, values.size());
    // std::map iterates in key order, so equal maps give the same bytes whatever order they were
    // filled in.
    for (const auto& [key, value] : values) {
        out_.WriteString(key);
        out_.WriteInt32(value);
    }
}

// --- reading ---

bool RecordReader::Fail(std::string message) {
    // The first message is kept because later failures are usually consequences of it. The result
    // is false in either case, so callers can write `return Fail(...)`.
    if (!failed_) {
        failed_ = true;
        error_ = std::move(message);
    }
    return false;
}

bool RecordReader::Header(std::string_view name, FieldKind kind) {
    // failed() also covers the underlying BinaryReader, which may have failed without a message
    // here. Fail then supplies one, and does nothing if the reader already has its own.
    if (failed()) return Fail("the file ends early");
    auto found = in_.ReadString();
    auto kindByte = in_.ReadUInt8();
    if (!found || !kindByte) return Fail("the file ends before field '" + std::string(name) + "'");
    // The name is compared before the kind, so a missing or reordered field is reported by name.
    // Nothing is skipped to search for a match, which means there are no optional fields.
    if (*found != name)
        return Fail("field '" + std::string(name) + "' expected, found '" + *found + "'");
    if (*kindByte != static_cast<std::uint8_t>(kind))
        return Fail("field '" + std::string(name) + "' should be a " + KindName(kind));
    return true;
}

// A result of 0 means either an empty collection or a failure, so callers must ask failed() before
// they accept it. minEntryBytes is a divisor and must not be zero.
std::uint32_t RecordReader::BeginCollection(std::string_view name, FieldKind kind, std::size_t minEntryBytes) {
    if (!Header(name, kind)) return 0;
    auto count = in_.ReadUInt32();
    if (!count) {
        Fail("the file ends inside '" + std::string(name) + "'");
        return 0;
    }
    // With 40 bytes left and entries of at least 4 bytes, a count of 10 passes and 11 fails.
    // Dividing the bytes left, instead of multiplying the count, cannot overflow.
    if (*count > limits_.maxCount || *count > in_.remaining() / minEntryBytes) {
        Fail("'" + std::string(name) + "' claims " + std::to_string(*count) + " entries, more than the file can hold");
        return 0;
    }
    return *count;
}

// Keys are bare strings with no kind byte, so they are read directly and not through Header.
bool RecordReader::ReadKey(std::string& key) {
    auto text = in_.ReadString();
    if (!text) return Fail("the file ends inside a map key");
    key = std::move(*text);
    return true;
}

bool RecordReader::BeginRecord(std::string_view type) {
    if (failed()) return false;
    auto found = in_.ReadString();
    if (!found) return Fail("the file ends before a '" + std::string(type) + "' record");
    if (*found != type) return Fail("a '" + std::string(type) + "' record expected, found '" + *found + "'");
    return true;
}

// Fails when the record still has a field the callback did not read, since that field's name is
// not empty.
bool RecordReader::EndRecord() { return Header("", FieldKind::End); }

bool RecordReader::Int32(std::string_view name, std::int32_t& out) {
    if (!Header(name, FieldKind::Int32)) return false;
    auto v = in_.ReadInt32();
    if (!v) return Fail("the file ends inside '" + std::string(name) + "'");
    out = *v;
    return true;
}

bool RecordReader::Float(std::string_view name, float& out) {
    if (!Header(name, FieldKind::Float)) return false;
    auto v = in_.ReadFloat();
    if (!v) return Fail("the file ends inside '" + std::string(name) + "'");
    out = *v;
    return true;
}

bool RecordReader::Bool(std::string_view name, bool& out) {
    if (!Header(name, FieldKind::Bool)) return false;
    auto v = in_.ReadBool();
    if (!v) return Fail("'" + std::string(name) + "' is not a bool");
    out = *v;
    return true;
}

bool RecordReader::String(std::string_view name, std::string& out) {
    if (!Header(name, FieldKind::String)) return false;
    auto v = in_.ReadString();
    if (!v) return Fail("the file ends inside '" + std::string(name) + "'");
    out = std::move(*v);
    return true;
}

bool RecordReader::StringList(std::string_view name, std::vector<std::string>& out) {
    // The smallest string is an empty one, which still takes its 4-byte length.
    const std::uint32_t count = BeginCollection(name, FieldKind::StringList, 4);
    std::vector<std::string> values;
    // Reserving is bounded because BeginCollection has already held the count against the limit
    // and the bytes left.
    values.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        auto v = in_.ReadString();
        if (!v) return Fail("the file ends inside '" + std::string(name) + "'");
        values.push_back(std::move(*v));
    }
    // A failed BeginCollection gives 0 and skips the loop just as an empty list does. Without this
    // test, a wrong field would replace `out` with an empty list and answer true.
    if (failed()) return false;
    out = std::move(values);
    return true;
}

bool RecordReader::Int32Map(std::string_view name, std::map<std::string, std::int32_t>& out) {
    // An entry is at least 8 bytes: 4 for the key's length and 4 for the int.
    const std::uint32_t count = BeginCollection(name, FieldKind::Int32Map, 8);
    std::map<std::string, std::int32_t> values;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string key;
        if (!ReadKey(key)) return false;
        auto v = in_.ReadInt32();
        if (!v) return Fail("the file ends inside '" + std::string(name) + "'");
        // emplace keeps the first value and reports the clash, which fails the read instead of
        // silently dropping the second entry.
        if (!values.emplace(key, *v).second)
            return Fail("key '" + key + "' of '" + std::string(name) + "' met twice");
    }
    if (failed()) return false;
    out = std::move(values);
    return true;
}

// --- whole files ---

namespace detail {

// The order must match ReadFrame. For a type named "Save" the frame takes 18 bytes: 4 of magic, 2
// of version, 4 + 4 for the name and 4 for the count.
void WriteFrame(engine::BinaryWriter& out, std::string_view type, std::uint32_t count) {
    out.WriteTag(kMagic);
    out.WriteUInt16(kVersion);
    out.WriteString(type);
    out.WriteUInt32(count);
}

// `reader` must be built on `in`: bytes are taken from `in` directly, while failures are recorded
// in `reader`. An empty list also gives 0, so callers tell the cases apart with reader.failed().
std::uint32_t ReadFrame(RecordReader& reader, engine::BinaryReader& in, std::string_view type,
                        std::size_t minRecordBytes) {
    if (!in.ExpectTag(kMagic)) {
        reader.Fail("not a serialized object file");
        return 0;
    }
    auto version = in.ReadUInt16();
    // Only an exact match is accepted, so raising kVersion makes files written earlier unreadable
    // unless this test changes too.
    if (!version || *version != kVersion) {
        reader.Fail(version ? "format version " + std::to_string(*version) + " is not known" : "the file ends early");
        return 0;
    }
    auto found = in.ReadString();
    if (!found) {
        reader.Fail("the file ends before its type name");
        return 0;
    }
    if (*found != type) {
        reader.Fail("the file holds '" + *found + "', not '" + std::string(type) + "'");
        return 0;
    }
    auto count = in.ReadUInt32();
    if (!count) {
        reader.Fail("the file ends before its record count");
        return 0;
    }
    // The root count is bounded by the bytes left alone; Limits::maxCount applies to collections
    // inside records. With 90 bytes left and 9 per record, at most 10 are accepted.
    if (*count > in.remaining() / minRecordBytes) {
        reader.Fail("the file claims " + std::to_string(*count) + " records, more than it can hold");
        return 0;
    }
    return *count;
}

ReadResult Finish(RecordReader& reader, engine::BinaryReader& in) {
    if (!reader.failed() && !in.AtEnd()) reader.Fail("bytes follow the last record");
    // The general text covers a failure of the BinaryReader that no Fail call has described.
    if (reader.failed()) return {false, reader.error().empty() ? "the file is damaged" : reader.error()};
    return {true, {}};
}

}  // namespace detail

// The bytes equal those WriteList gives for a single item, so ReadList can read them as a list of
// one.
std::vector<std::uint8_t> WriteObject(std::string_view type, const WriteFields& write) {
    engine::BinaryWriter out;
    detail::WriteFrame(out, type, 1);
    RecordWriter writer(out);
    writer.BeginRecord(type);
    write(writer);
    writer.EndRecord();
    return out.Take();
}

ReadResult ReadObject(std::span<const std::uint8_t> bytes, std::string_view type, const ReadFields& read,
                      Limits limits) {
    engine::BinaryReader in(bytes);
    RecordReader reader(in, limits);
    // 9 bytes is the smallest record: a 4-byte length for the type name and a 5-byte end mark.
    const std::uint32_t count = detail::ReadFrame(reader, in, type, 9);
    if (!reader.failed() && count != 1) reader.Fail("the file holds " + std::to_string(count) + " records, not one");
    if (!reader.failed() && reader.BeginRecord(type)) {
        read(reader);
        // Runs even if the callback failed; Header then stops at once and the first message
        // stands.
        reader.EndRecord();
    }
    return detail::Finish(reader, in);
}

}  // namespace platform::serializer
