#pragma once
// Linear map between world coordinates of the structure and device
// coordinates of a window or page, per coordinate. The default is the
// identity. A negative size reverses an axis; the scale carries the sign.
// A zero world or device size component is the caller's to avoid.

#include "model/dRect.h"

class CdPTrafo
{
public:
    CdPTrafo();
    CdPTrafo(const CdPTrafo&) = default;
    CdPTrafo& operator=(const CdPTrafo&) = default;
    virtual ~CdPTrafo() = default;

    // Compares origins and sizes; the scale follows from them.
    bool operator==(const CdPTrafo& t) const;

    CdPoint GetWorldSize() const { return m_worldSize; }
    CdPoint GetWorldOrigin() const { return m_worldOrigin; }
    CdPoint GetDeviceSize() const { return m_deviceSize; }
    CdPoint GetDeviceOrigin() const { return m_deviceOrigin; }
    CdRect GetWorldRect() const { return CdRect(m_worldOrigin, m_worldOrigin + m_worldSize); }
    CdRect GetDeviceRect() const { return CdRect(m_deviceOrigin, m_deviceOrigin + m_deviceSize); }

    void SetWorldSize(const CdPoint& size);
    void SetWorldOrigin(const CdPoint& origin);
    void SetDeviceSize(const CdPoint& size);
    void SetDeviceOrigin(const CdPoint& origin);
    void SetWorldRect(const CdRect& r);
    void SetDeviceRect(const CdRect& r);

    void UpdateScale();

    CdPoint WorldToDevice(const CdPoint& p) const;
    CdPoint DeviceToWorld(const CdPoint& p) const;

    double GetScaleX() const { return m_scaleX; }
    double GetScaleY() const { return m_scaleY; }

private:
    double m_scaleY = 1.0;
    double m_scaleX = 1.0;
    CdPoint m_worldSize{1.0, 1.0};
    CdPoint m_worldOrigin{0.0, 0.0};
    CdPoint m_deviceSize{1.0, 1.0};
    CdPoint m_deviceOrigin{0.0, 0.0};
};
