#pragma once
// A splash that only animates "LOADING" with growing dots (2 s, 2 s, 2 s, then 1 s) and loads nothing; the
// last text stays.
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class NewSplash : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> timepassStrings;

    void Start() override;

private:
    engine::Coroutine Animate();
};
