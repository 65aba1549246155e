#pragma once
// The in-house analytics manager: a persistent singleton whose reports go nowhere yet. It is kept on the
// splash scene so the first object survives and later copies remove themselves.
#include <string>

#include "core/PersistentSingletonBase.h"

class KelAnalyticsManager : public PersistentSingletonBase<KelAnalyticsManager> {
public:
    bool isAnalyticsReady = false;

    void Awake() override;

    void reportTimeAsRobot(float) {}
    void reportTimeAsPlane(float) {}
    void ReportGeneralEvent(const std::string&, const std::string&, double) {}
    void ReportGeneralEvent(const std::string&, const std::string&, const std::string&) {}
    void ReportGeneralEvent(const std::string&, const std::string&, int) {}
    void ReportGeneralEvent(const std::string&, const std::string&, float) {}
    void ReportGeneralEvent(const std::string&, const std::string&) {}
    void ratePopUpShown() {}
    void ratePopLaterClicked() {}
    void ratePopRateUsClicked() {}
    void healthFinishedReviveShown() {}
    void reviveUsedFromPop() {}
    void reviveUsedFromFail() {}
    // Splits "name:parameter:..." while ready; the parts are not sent anywhere.
    void reportGeneralEvent(const std::string& text);
};
