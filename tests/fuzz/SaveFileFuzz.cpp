// The bounds-checked reader every save file goes through: the input drives which fields are read, so every
// read meets every kind of short or foreign data.
#include <span>

#include "engine/storage/BinaryReader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::QuietLog();
    (void)quiet;
    if (size == 0) return 0;
    // Up to 16 leading bytes choose the reads and the rest is the data: 20 bytes give a script of
    // 16 and 4 to read, while 16 or fewer leave the reader empty.
    const std::span<const std::uint8_t> script(data, size < 16 ? size : 16);
    engine::BinaryReader reader(std::span<const std::uint8_t>(data, size).subspan(script.size()));
    for (int round = 0; round < 64 && !reader.failed(); ++round) {
        // The script repeats when rounds outnumber its bytes. A byte of 25 gives 25 % 12 = 1, a
        // ReadUInt16.
        switch (script[static_cast<std::size_t>(round) % script.size()] % 12) {
            case 0: (void)reader.ReadUInt8(); break;
            case 1: (void)reader.ReadUInt16(); break;
            case 2: (void)reader.ReadUInt32(); break;
            case 3: (void)reader.ReadUInt64(); break;
            case 4: (void)reader.ReadInt32(); break;
            case 5: (void)reader.ReadInt64(); break;
            case 6: (void)reader.ReadFloat(); break;
            case 7: (void)reader.ReadDouble(); break;
            case 8: (void)reader.ReadBool(); break;
            case 9: (void)reader.ReadString(); break;
            case 10: (void)reader.ReadBytes(script[0]); break;
            default: (void)reader.ExpectTag("SAV1"); break;
        }
        // The unread count cannot exceed the input; one taken below zero would show up here as a
        // huge unsigned number.
        if (reader.remaining() > size) __builtin_trap();
    }
    return 0;
}
