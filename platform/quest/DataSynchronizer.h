#pragma once
// A data synchronizer of the quest package: the game publishes an integer through it
// (`DataSourceValueChanged` with a boxed int) and the quest definitions read it as a counter named after the
// synchronizer (`synchronizerName`, the object's name when left empty). A box that holds no int is logged and
// ignored. Listeners hear every published value of that name, from any synchronizer carrying it.
#include <any>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace platform::quest {

class DataSynchronizer : public engine::MonoBehaviour {
public:
    std::string synchronizerName;
    int value = 0;

    void Awake() override;
    void OnDestroy() override;
    const std::string& Name() const;

    void DataSourceValueChanged(const std::any& boxedValue);

    [[nodiscard]] static engine::Subscription Listen(const std::string& name, std::function<void(int)> listener);
    static bool Exists(const std::string& name);
};

}  // namespace platform::quest
