#pragma once
// Links inside the terms text: a click on a link id opens the page of the first record with that id. The
// record's page is a link setting's key (`StoreLinks`), so only the build's own addresses are ever opened; an
// id with no record opens nothing.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

struct HyperLinkDetails {
    std::string hyperlinkName;
    std::string hyperlinkURL;
};

class HrefManager : public engine::MonoBehaviour {
public:
    std::vector<HyperLinkDetails> hyperLinkDetails;

    void OnEnable() override;
    void OnDisable() override;
    // True when a page was opened.
    bool OnHrefClick(const std::string& id);

private:
    engine::Subscription click_;
};
