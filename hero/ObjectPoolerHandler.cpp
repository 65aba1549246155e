/*
 * Loads the pool asset on request and keeps the result in one static pointer, so callers share a
 * single pooler until it is dropped.
 */
#include "hero/ObjectPoolerHandler.h"

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace QRV {

namespace {
constexpr const char* kPoolAsset = "hero/ObjectPooler";
}

ObjectPooler* ObjectPoolerHandler::objectPooler() {
    // The empty pointer is the only mark of "not loaded", so a missing asset is logged again on
    // each request.
    if (!_objectPooler) {
        if (auto text = engine::Resources::LoadText(kPoolAsset))
            _objectPooler = ObjectPooler::FromJson(*text, std::string("asset '") + kPoolAsset + "'");
        else
            engine::Debug::LogError(std::string("[hero] the object pool asset '") + kPoolAsset +
                                    "' is missing; effects and projectiles are skipped");
    }
    return _objectPooler.get();
}

// Destroys the pooler, so pointers obtained from objectPooler() earlier must not be used
// afterwards.
void ObjectPoolerHandler::Forget() { _objectPooler.reset(); }

}  // namespace QRV
