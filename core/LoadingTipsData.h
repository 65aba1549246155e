#pragma once
// The loading tips, a designer-edited asset (assets/menus/loading_tips.json: {"tips": [...]}).
#include <memory>
#include <string>
#include <vector>

class LoadingTipsData {
public:
    std::vector<std::string> tips;

    // A tip drawn uniformly from all tips; "" when there are none.
    std::string GetRandomTip() const;

    // Reads the text asset `name` through Resources. A missing or malformed asset is logged and gives no tips.
    static std::shared_ptr<const LoadingTipsData> Load(const std::string& name);
};
