/*
 * Hands each Object a slot in a shared table on construction and takes it back on destruction,
 * reusing the last freed slot first and growing the table only when none is free.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::uint64_t g_nextInstanceId = 1;
}

std::vector<ObjectRegistry::Entry>& ObjectRegistry::Slots() {
    static std::vector<Entry> slots(1);  // slot 0 is never handed out: a default handle is empty
    return slots;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

std::size_t ObjectRegistry::LiveCount() {
    std::size_t n = 0;
    for (const auto& e : Slots()) n += e.object != nullptr;
    return n;
}

Object::Object() : instanceId_(g_nextInstanceId++) {
    auto& slots = ObjectRegistry::Slots();
    auto& free = ObjectRegistry::FreeSlots();
    if (!free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[slot_].object = this;
    generation_ = slots[slot_].generation;
}

Object::~Object() {
    auto& e = ObjectRegistry::Slots()[slot_];
    e.object = nullptr;
    // A handle bound at generation 1 stops matching once this makes it 2, even after the slot is
    // filled again.
    ++e.generation;
    ObjectRegistry::FreeSlots().push_back(slot_);
}

}  // namespace engine
