#pragma once
// Stand-in of the store's in-app update. GetAppUpdateInfo answers whether an update is offered (from the
// settings: none by default); StartUpdate runs a flexible download whose operation turns done after the
// settings' download time; CompleteUpdate answers an error name (locally the app cannot restart itself, so a
// completion reports "ErrorUpdateNotCompleted" after logging). With nothing offered, StartUpdate ends at once
// with "ErrorUpdateUnavailable". Test double: `StoreServices::updateCheckScript`.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::update {

struct AppUpdateInfo {
    bool updateAvailable = false;
    int clientVersionStalenessDays = 0;
    int updatePriority = 0;
};

struct AppUpdateOptions {
    bool flexible = true;
    bool allowAssetPackDeletion = false;
    static AppUpdateOptions FlexibleAppUpdateOptions(bool allowAssetPackDeletion = false) {
        return {true, allowAssetPackDeletion};
    }
};

struct AppUpdateOperation {
    bool IsDone = false;
    std::string Error = "NoError";
};

class AppUpdateManager {
public:
    void GetAppUpdateInfo(std::function<void(std::optional<AppUpdateInfo>, std::string error)> done);
    std::shared_ptr<AppUpdateOperation> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options);
    std::shared_ptr<AppUpdateOperation> CompleteUpdate();
};

}  // namespace platform::update
