#pragma once
// The record of one hinge that made a check fail: a value type that the step
// results copy into their lists and hand out as copies.

#include "model/IQFailurePlasticHinge.h"
#include "platform/core/Types.h"

class CFailurePlasticHinge : public virtual IQFailurePlasticHinge
{
public:
    CFailurePlasticHinge() = default;
    CFailurePlasticHinge(int hingeIndex, int failureKind) : m_hingeIndex(hingeIndex), m_failureKind(failureKind) {}
    CFailurePlasticHinge(const CFailurePlasticHinge&) = default;
    CFailurePlasticHinge& operator=(const CFailurePlasticHinge&) = default;
    ~CFailurePlasticHinge() override = default;

    // IQFailurePlasticHinge
    int GetFailureKind() const override { return m_failureKind; }
    int GetHingeIndex() const override { return m_hingeIndex; }

    void SetHingeIndex(int index) { m_hingeIndex = index; }
    void SetFailureKind(int kind) { m_failureKind = kind; }

private:
    LONG m_hingeIndex = 0;
    LONG m_failureKind = 0;
};
