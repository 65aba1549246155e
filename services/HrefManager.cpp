/*
 * While enabled, listens for link clicks on the text component beside it and passes each id to the
 * record lookup.
 */
#include "services/HrefManager.h"

#include "core/StoreLinks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void HrefManager::OnEnable() {
    auto* text = gameObject().GetComponent<engine::ui::Text>();
    if (!text) return;
    engine::Ref<HrefManager> self(this);
    click_ = text->linkClicked.Subscribe(engine::Ref<engine::Object>(this), [self](std::string id) {
        if (HrefManager* m = self.get()) m->OnHrefClick(id);
    });
}

void HrefManager::OnDisable() { click_ = {}; }

// The first matching record decides the result; a later duplicate isn't tried even if Open returns
// false.
bool HrefManager::OnHrefClick(const std::string& id) {
    for (const auto& link : hyperLinkDetails)
        if (link.hyperlinkName == id) return StoreLinks::Open(link.hyperlinkURL);
    return false;
}
