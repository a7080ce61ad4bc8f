// The carousel's parameters, held by GameManager: the pivot, the number of sides and the radius
// that follows from it.
#pragma once

#include <cstdint>

class IRotatePoint;

class RotatePointData {
public:
    IRotatePoint* RotatePoint = nullptr;

    int32_t PocetStran() const { return PocetStran_; }
    void PocetStran(int32_t value) { PocetStran_ = value; }
    // Computed anew at every read and kept as the last radius computed.
    float Radius() {
        _radius = float(PocetStran_) * 1.1871428f;
        return _radius;
    }

private:
    int32_t PocetStran_ = 0;
    float _radius = 0;
};
