#pragma once
// One placement entry of the ad configuration: a label and the seven ad kinds (the last one, `Config`, holds
// switches). A member absent from the document reads as an AdType with its defaults.
#include <string>

#include <nlohmann/json.hpp>

#include "services/AdType.h"

struct Placeholder {
    std::string Name;
    AdType Inter;
    AdType RV;
    AdType SimpleBanner;
    AdType MedRect;
    AdType OpenAd;
    AdType RVInter;
    AdType Config;
};

void ReadJson(const nlohmann::json& j, Placeholder& entry);
