#include "services/ByteBrewHelper.h"

#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/device/Application.h"
#include "platform/analytics/ByteBrew.h"
#include "services/Zorvanta.h"

namespace bb = platform::bytebrew;

namespace {
struct HelperRun {
    engine::Ref<ByteBrewHelper> instance;
};
HelperRun& Run() {
    static engine::PerRun<HelperRun> run;
    return run.Get();
}
}  // namespace

ByteBrewHelper* ByteBrewHelper::Instance() { return Run().instance.get(); }

void ByteBrewHelper::Log(const std::string& msg) { engine::Debug::Log("Zorvanta BB:: " + msg); }

bool ByteBrewHelper::Enabled(const char* operation) const {
    const Zorvanta* layer = Zorvanta::Instance();
    if (layer && layer->EnableByteBrew) return true;
    Log(std::string("Bytebrew is DISABLED from Zorvanta Prefab: ") + operation);
    return false;
}

void ByteBrewHelper::Awake() {
    const Zorvanta* layer = Zorvanta::Instance();
    if (Run().instance && Run().instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    if (!layer || !layer->EnableByteBrew) return;
    Run().instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void ByteBrewHelper::OnDestroy() {
    if (listener_) bb::ByteBrew::RemoveRemoteConfigsListener(listener_);
    if (Run().instance.get() == this) Run().instance = nullptr;
}

void ByteBrewHelper::Start() {
    if (!Enabled("Start")) return;
    bb::ByteBrew::InitializeByteBrew();
    FetchRemote();
}

void ByteBrewHelper::FetchRemote() {
    if (bb::ByteBrew::IsByteBrewInitialized()) {
        Log("Fetching Byte Brew Remote Values");
        if (!listener_) {
            engine::Ref<ByteBrewHelper> self(this);
            listener_ = bb::ByteBrew::RemoteConfigsUpdated([self] {
                ByteBrewHelper* helper = self.get();
                if (!helper) return;
                Log("Byte Brew Update Started");
                if (helper->customRemoteValuesMethod) helper->customRemoteValuesMethod();
                else Log("Bytebrew Remote Values are not set.");
                Log("Byte Brew Update End");
            });
        }
        bb::ByteBrew::LoadRemoteConfigs();
        if (retry_) StopCoroutine(retry_);
        retry_ = {};
        return;
    }
    Log("Remote fetch failed. Retrying...");
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable && retryCounter <= 10) {
        ++retryCounter;
        if (retry_) StopCoroutine(retry_);
        retry_ = StartCoroutine(RetryFetch());
    }
}

engine::Coroutine ByteBrewHelper::RetryFetch() {
    co_await engine::WaitForSeconds(3.0f);
    retry_ = {};
    FetchRemote();
}

bool ByteBrewHelper::isByteBrewInitialized() {
    if (bb::ByteBrew::IsByteBrewInitialized()) return true;
    bb::ByteBrew::InitializeByteBrew();
    return false;
}

void ByteBrewHelper::logEvent(const std::string& name) {
    if (!Enabled("logEvent")) return;
    bb::ByteBrew::NewCustomEvent(name);
}

void ByteBrewHelper::logCustomEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    if (!Enabled("logCustomEvent")) return;
    if (parameter.empty()) bb::ByteBrew::NewCustomEvent(name);
    else bb::ByteBrew::NewCustomEvent(name, parameter + "=" + value + ";");
}
