#pragma once
// Holds the parsed ad placement configuration ("AdsConfig"), answers the look-ups every ad component makes,
// derives which networks must be started and copies the configuration's switches to their receivers.
//
// A plain object reached through `Instance()`, which lives for one engine run (a fresh launch of the game).
// A remote text that does not parse, or parses to no document, is treated as no document: logged, the local
// resource is read again, and the caller goes on applying the rest of the remote values.
#include <optional>
#include <string>
#include <string_view>

#include "services/Root.h"
#include "services/ZorvantaPlaceholders.h"

class PlaceholderReader {
public:
    static PlaceholderReader& Instance();

    std::string jsonFileName = "AdsConfig";
    std::optional<Root> root;
    std::string SimpleBannerPlaceHolder = "BannerAds";
    std::string MrectPlaceHolder = "Mrect";
    std::string OpenAdPlaceHolder = "OpenAds";
    std::string RVInterPlaceholder = "RVInters";
    std::string ConfigName = "Configs";

    bool isMaxEnabled = false;
    bool isAdmobEnabled = false;
    bool areRewardedAdmob = false;
    bool areRewardedMax = false;
    bool areInterAdmob = false;
    bool areInterMax = false;

    void getfromFile();
    void setRemoteJson(const std::string& text);
    void TraverseRoot(const std::optional<Root>& document);
    std::optional<Placeholder> getPlceHolderObj(std::string_view name) const;
    std::optional<Placeholder> getPlceHolderObj(ZorvantaPlaceholders placement) const;

    // Copies the switches of the `Configs` and `OpenAds` entries to their receivers; the no-internet check is
    // copied only when `includeNoInternetCheck` (the application of remote values).
    void CopySwitches(bool includeNoInternetCheck) const;

    // Parses a document; none when the text does not parse or is not a JSON object (the reason goes to `error`).
    static std::optional<Root> Parse(std::string_view text, std::string* error = nullptr);
};
