#pragma once
// Marks an object the rope always drags, whatever its tag.
namespace QRV {

class IRopeDragable {
public:
    virtual ~IRopeDragable() = default;
};

}  // namespace QRV
