/*
 * Connects a script to the engine's coroutines and delayed calls, and keeps its table of named
 * message handlers. Coroutines and delayed calls are registered with the engine under the script's
 * address, which is how the destructor can drop them all. The static listener counts cover awoken
 * scripts only: MarkAwoken adds to them and the destructor subtracts.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

MonoBehaviour::~MonoBehaviour() {
    // A script that never awoke was not counted, and subtracting it would leave the totals too
    // low.
    if (awoken_) {
        s_collisionListeners -= listensToCollisions();
        s_triggerListeners -= listensToTriggers();
    }
    // A script may be destroyed after the engine is gone, and then there is nothing to cancel.
    if (Engine::Exists()) {
        Engine::Current().coroutines().StopAll(this);
        Engine::Current().CancelInvokes(this, nullptr);
    }
}

void MonoBehaviour::MarkAwoken() {
    // A second call would count the script twice, while the destructor subtracts it once.
    if (awoken_) return;
    awoken_ = true;
    s_collisionListeners += listensToCollisions();
    s_triggerListeners += listensToTriggers();
}

CoroutineHandle MonoBehaviour::StartCoroutine(Coroutine coroutine) { return StartCoroutine("", std::move(coroutine)); }

CoroutineHandle MonoBehaviour::StartCoroutine(std::string name, Coroutine coroutine) {
    // A refused start returns a default handle, and the coroutine is dropped with the parameter. A
    // destroyed script is refused with the same message.
    if (!gameObject().activeInHierarchy() || destroyed_) {
        Debug::LogError("[engine] Coroutine couldn't be started because the game object '" + this->name() +
                        "' is inactive!");
        return {};
    }
    return Engine::Current().coroutines().Start(this, std::move(coroutine), std::move(name));
}

void MonoBehaviour::StopCoroutine(CoroutineHandle handle) { Engine::Current().coroutines().Stop(handle); }
void MonoBehaviour::StopCoroutine(const std::string& name) { Engine::Current().coroutines().Stop(this, name); }
void MonoBehaviour::StopAllCoroutines() { Engine::Current().coroutines().StopAll(this); }

// The due time is absolute: at 10.0 s a delay of 0.5 gives 10.5. The sum is made in double, so
// short delays stay exact enough late in a long run. There is no repeat, so -1.0 stands in for the
// period.
void MonoBehaviour::Invoke(std::string name, float delay, std::function<void()> fn) {
    Engine::Current().AddInvoke(*this, std::move(name), Time::timeAsDouble() + delay, -1.0, std::move(fn));
}

void MonoBehaviour::InvokeRepeating(std::string name, float firstDelay, float period, std::function<void()> fn) {
    Engine::Current().AddInvoke(*this, std::move(name), Time::timeAsDouble() + firstDelay, period, std::move(fn));
}

// A null name means all of the script's delayed calls; a pointer to a name picks out that one.
void MonoBehaviour::CancelInvoke() { Engine::Current().CancelInvokes(this, nullptr); }
void MonoBehaviour::CancelInvoke(const std::string& name) { Engine::Current().CancelInvokes(this, &name); }
bool MonoBehaviour::IsInvoking() const { return Engine::Current().HasInvoke(this, nullptr); }
bool MonoBehaviour::IsInvoking(const std::string& name) const { return Engine::Current().HasInvoke(this, &name); }

// A script has one handler per name, so registering again replaces it. The table is allocated on
// first use, and scripts without messages carry only a null pointer.
void MonoBehaviour::RegisterMessageRaw(std::string name, MessageHandler handler) {
    if (!messages_) messages_ = std::make_unique<std::unordered_map<std::string, MessageHandler>>();
    (*messages_)[std::move(name)] = std::move(handler);
}

void MonoBehaviour::RegisterMessage(std::string name, std::function<void()> handler) {
    RegisterMessageRaw(std::move(name), [h = std::move(handler)](const std::any&) { h(); });
}

// True means a handler was found, which is what Deliver counts as received, whatever happened
// inside Guard.
bool MonoBehaviour::HandleMessage(const std::string& name, const std::any& arg) {
    if (!messages_) return false;
    auto it = messages_->find(name);
    if (it == messages_->end()) return false;
    auto handler = it->second;  // the handler may replace itself
    Engine::Current().Guard(*this, name.c_str(), [&] { handler(arg); });
    return true;
}

// Converts between int, float and double by way of double, which holds a 32-bit int or a float
// exactly. A float 2.7 wanted as int becomes 2. any_cast matches exact types, so a bool, a long or
// an empty argument is logged and refused, with out left untouched.
bool MessageArgAs(const std::any& arg, std::any& out, const std::type_info& wanted) {
    double number = 0;
    if (const int* i = std::any_cast<int>(&arg)) number = *i;
    else if (const float* f = std::any_cast<float>(&arg)) number = *f;
    else if (const double* d = std::any_cast<double>(&arg)) number = *d;
    else {
        Debug::LogError(std::string("[engine] Message argument of type ") + arg.type().name() + " does not fit " +
                        wanted.name());
        return false;
    }
    if (wanted == typeid(int)) out = static_cast<int>(number);
    else if (wanted == typeid(float)) out = static_cast<float>(number);
    else if (wanted == typeid(double)) out = number;
    else {
        Debug::LogError(std::string("[engine] Message argument does not fit ") + wanted.name());
        return false;
    }
    return true;
}

}  // namespace engine
