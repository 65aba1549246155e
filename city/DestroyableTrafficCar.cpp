#include "city/DestroyableTrafficCar.h"

void DestroyableTrafficCar::DestroyTrafficCar() {
    // A wreck built as a child of its car without being told its car takes the parent it hangs under.
    if (!parent) parent = transform().parent();
    transform().SetParent(nullptr, true);
    gameObject().SetActive(true);
    if (parent) parent->gameObject().SetActive(false);
    CancelInvoke("MakeChildAgain");
    ENGINE_INVOKE(MakeChildAgain, kWreckSeconds);
}

void DestroyableTrafficCar::MakeChildAgain() {
    if (parent) {
        transform().SetParent(parent.get(), false);
        transform().SetLocalPosition(engine::Vector3::zero);
        transform().SetLocalRotation(engine::Quaternion::identity);
    }
    gameObject().SetActive(false);
}
