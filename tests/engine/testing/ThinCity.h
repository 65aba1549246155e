#pragma once
// A copy of the program's assets whose "OpenWorld 1" carries a thinner street life (and no waypoint
// pedestrians, crates or light objects in the way), for the end-to-end runs
// that play the city for minutes: the full traffic and gangs cost more under the sanitizers than those runs are
// worth, and what they check depends on neither. Its ad pacers are off too (SetAdPacing turns them back on):
// their frozen countdowns and panels would stop the runs' timed walks and stand over their taps. While it
// lives, the programs a test starts read it (ROOFTOP_ASSETS).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine::testing {

class ThinCity {
public:
    ThinCity(const std::filesystem::path& dir, int cars, int pedestrians, int enemies) : root_(dir / "assets") {
        std::filesystem::copy(ROOFTOP_ASSET_DIR, root_, std::filesystem::copy_options::recursive);
        std::ofstream(root_ / "city" / "traffic.json", std::ios::trunc)
            << "{\"cars\": " << cars << ", \"pedestrians\": " << pedestrians << ", \"streetEnemies\": 0}";
        const std::filesystem::path layout = root_ / "city" / "openworld1.json";
        std::ifstream in(layout);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::string perHangout = std::to_string(enemies < 5 ? enemies : 5);
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"enemies\": 24",
                                                                           "\"enemies\": " + std::to_string(enemies)},
                                       {"\"enemiesPerHangout\": 5", "\"enemiesPerHangout\": " + perHangout},
                                       {"\"waypointPedestrians\": 40", "\"waypointPedestrians\": 0"},
                                       {"\"breakableProps\": 40", "\"breakableProps\": 0"},
                                       {"\"lightObjects\": 30", "\"lightObjects\": 0"}})
            if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
        std::ofstream(layout, std::ios::trunc) << text;
        SetAdPacing(false);
        setenv("ROOFTOP_ASSETS", root_.c_str(), 1);
    }
    ~ThinCity() { unsetenv("ROOFTOP_ASSETS"); }

    // One value of the designers' tuning record, for runs that cannot wait out its shipped figure.
    void SetTuning(const std::string& key, double value) const {
        const std::filesystem::path file = root_ / "settings" / "tuning.json";
        std::ifstream in(file);
        nlohmann::json tuning = nlohmann::json::parse(in, nullptr, false);
        in.close();
        if (!tuning.is_object()) tuning = nlohmann::json::object();
        tuning[key] = value;
        std::ofstream(file, std::ios::trunc) << tuning.dump(2);
    }
    // The city's three ad pacers (the ad timer, the interstitial cycler and the open-world offer) on or off.
    void SetAdPacing(bool on) const {
        const std::filesystem::path file = root_ / "settings" / "ad_pacing.json";
        std::ifstream in(file);
        nlohmann::json pacing = nlohmann::json::parse(in, nullptr, false);
        in.close();
        if (!pacing.is_object()) pacing = nlohmann::json::object();
        for (const char* key : {"adTimer", "interstitialCycler", "openWorldAd"}) pacing[key] = on;
        std::ofstream(file, std::ios::trunc) << pacing.dump(2);
    }
    ThinCity(const ThinCity&) = delete;
    ThinCity& operator=(const ThinCity&) = delete;

private:
    std::filesystem::path root_;
};

}  // namespace engine::testing
