#pragma once
// Keeps a list of texts showing the coin balance: the stored balance when enabled, each new one after that.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class UpdateAllHudsOnCoinsUpdated : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::ui::Text>> coinsTextList;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Write(int coins);
    engine::Subscription subscription_;
};
