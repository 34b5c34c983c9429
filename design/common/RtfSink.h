#pragma once
// Where a finished protocol goes: the user interface hands a rich edit
// control behind this interface, so that the protocol writers stay free of
// window code. ShowRtf replaces everything the receiver showed before.

#include "platform/core/String.h"

class IQRtfSink
{
public:
    virtual ~IQRtfSink() = default;
    // Takes the whole RTF document; `rtf` may be consumed (left empty).
    virtual void ShowRtf(CString& rtf) = 0;
};

// A receiver that keeps the document (printing into a page model, tests).
class CRtfStringSink : public IQRtfSink
{
public:
    void ShowRtf(CString& rtf) override { m_rtf = rtf; }
    const CString& GetRtf() const { return m_rtf; }

private:
    CString m_rtf;
};
