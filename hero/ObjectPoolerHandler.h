#pragma once
// Where the shared object pool is found: the asset "hero/ObjectPooler" (JSON), loaded on first use and kept
// for the process. A missing or broken asset is logged and answers nullptr; the next use tries again.
#include <memory>

#include "hero/ObjectPooler.h"

namespace QRV {

class ObjectPoolerHandler {
public:
    static ObjectPooler* objectPooler();
    // Drops the cached asset so the next use loads it again (tests, asset reloads).
    static void Forget();

private:
    static inline std::unique_ptr<ObjectPooler> _objectPooler;
};

}  // namespace QRV
