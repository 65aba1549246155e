#pragma once
// On a button: each click asks for the interstitial of its panel kind (placement and sub-placement by the
// table in `Request`) and logs "<kind> _Condition".
#include <string>
#include <utility>

#include "engine/core/MonoBehaviour.h"
#include "services/AdView.h"
#include "services/ZorvantaPlaceholders.h"

class interdelay : public engine::MonoBehaviour {
public:
    AdView adType = AdView::MainMenu;

    static std::pair<ZorvantaPlaceholders, const char*> Request(AdView view);

    void Start() override;
    void Delay();
    void ByteBrewEventClicked(const std::string& msg);
};
