#include "engine/core/PerRun.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Created on first use in each engine, so its number names that engine's run.
class RunStamp : public EngineService {
public:
    explicit RunStamp(Engine&) : id(++s_lastId) {}
    const std::uint64_t id;

private:
    static inline std::uint64_t s_lastId = 0;
};

}  // namespace

std::uint64_t CurrentRun() {
    if (!Engine::Exists()) return 0;
    return Engine::Current().Service<RunStamp>().id;
}

}  // namespace engine
