#pragma once
// Base of every scene object and component. Each live Object owns a slot in the registry; a handle (`Ref`)
// names the slot and its generation, so a handle to a destroyed object resolves to nothing.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string value) { name_ = std::move(value); }
    // Unique for the run; never reused.
    std::uint64_t GetInstanceID() const { return instanceId_; }

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

protected:
    std::string name_;

private:
    std::uint32_t slot_;
    std::uint32_t generation_;
    std::uint64_t instanceId_;
};

// Slot table behind the handles. Slots are reused; the generation changes on every reuse.
class ObjectRegistry {
public:
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation) {
        const auto& s = Slots();
        return slot < s.size() && s[slot].generation == generation && s[slot].object != nullptr;
    }
    static std::size_t LiveCount();

private:
    friend class Object;
    struct Entry {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Entry>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
};

}  // namespace engine
