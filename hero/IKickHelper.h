#pragma once
// An object that wants a moment's pause before a kick throws it.
namespace QRV {

class IKickHelper {
public:
    virtual ~IKickHelper() = default;
    virtual void PauseForAWhile() = 0;
};

}  // namespace QRV
