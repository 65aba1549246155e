#include "core/SingletonRun.h"

#include "engine/core/Engine.h"

namespace singleton_detail {
namespace {

// Created on first use in each engine, so its number names that engine's run.
class RunStamp : public engine::EngineService {
public:
    explicit RunStamp(engine::Engine&) : id(++s_lastId) {}
    const std::uint64_t id;

private:
    static inline std::uint64_t s_lastId = 0;
};

}  // namespace

std::uint64_t CurrentRun() {
    if (!engine::Engine::Exists()) return 0;
    return engine::Engine::Current().Service<RunStamp>().id;
}

}  // namespace singleton_detail
