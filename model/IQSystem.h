#pragma once
// The structure as the rest of the program sees it. The structure container
// (loads/System.h) implements the whole interface. Every setter of a model
// object calls SetModified on its owner: it renews the model stamp and the
// stamps of all load cases, so that every result computed before becomes out
// of date.
//
// The queries carry neutral answers (empty structure) so that a stand-in
// owner that only counts change notifications needs to implement nothing but
// SetModified.

#include "model/VTimeStamp.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

class IQNode;
class IQMember;
class IQCrossSection;
class IQMaterial;
class IQSupport;
class IQLinkage;
class IQTimberJoint;
class IQLCGroup;
class IQSPGroup;
class IQCalcOptions;
class IQEQOptions;
class IQSystemR1;
class IQLoadCaseR1;
class IQSystemR2;
class CSysHelper;
class IQMomentPlasticHinge;
class IQNormalForcePlasticHinge;
class CCalcStabilityProgress;
class CCalcDynamicProgress;

class IQSystem
{
public:
    virtual ~IQSystem() = default;

    virtual void SetModified() = 0;

    virtual const CString& GetName() const { return EmptyName(); }
    virtual const CVTimeStamp& GetTimeStamp() const { return NeverStamp(); }
    virtual UINT GetNodeCount() const { return 0; }
    virtual UINT GetMemberCount() const { return 0; }
    virtual UINT GetCrossSectionCount() const { return 0; }
    virtual UINT GetMaterialCount() const { return 0; }
    virtual UINT GetSupportCount() const { return 0; }
    virtual UINT GetLinkageCount() const { return 0; }
    virtual UINT GetTimberJointCount() const { return 0; }
    virtual IQNode* GetNode(int) const { return nullptr; }
    virtual IQMember* GetMember(int) const { return nullptr; }
    virtual IQCrossSection* GetCrossSection(int) const { return nullptr; }
    virtual IQMaterial* GetMaterial(int) const { return nullptr; }
    virtual IQSupport* GetSupport(int) const { return nullptr; }
    virtual IQLinkage* GetLinkage(int) const { return nullptr; }
    virtual IQTimberJoint* GetTimberJoint(int) const { return nullptr; }
    virtual UINT GetLCGroupCount() const { return 0; }
    virtual IQLCGroup* GetLCGroup(int) const { return nullptr; }
    virtual UINT GetSPGroupCount() const { return 0; }
    virtual IQSPGroup* GetSPGroup(int) const { return nullptr; }
    virtual IQCalcOptions* GetCalcOptions() { return nullptr; }
    virtual IQEQOptions* GetEQOptions() { return nullptr; }
    virtual IQSystemR1* GetSystemR1() { return nullptr; }
    virtual IQLoadCaseR1* GetLoadCaseR1() { return nullptr; }
    virtual IQSystemR2* GetSystemR2() { return nullptr; }
    virtual bool HasCableMember() const { return false; }
    virtual CSysHelper* GetSysHelper() { return nullptr; }
    virtual int GetSLSFrequentSPG() const { return -1; }
    virtual int GetSLSCharacteristicSPG() const { return -1; }
    virtual int GetSLSCharacteristicNoPermSPG() const { return -1; }
    virtual int GetSLSQuasiPermanentSPG() const { return -1; }
    virtual int GetULSTotalSPG() const { return -1; }
    virtual int GetULSEC5TotalSPG() const { return -1; }
    virtual int GetServiceClass() const { return 1; }
    virtual UINT GetMomentPlasticHingeCount() const { return 0; }
    virtual IQMomentPlasticHinge* GetMomentPlasticHinge(int) const { return nullptr; }
    virtual UINT GetNormalForcePlasticHingeCount() const { return 0; }
    virtual IQNormalForcePlasticHinge* GetNormalForcePlasticHinge(int) const { return nullptr; }
    virtual void NotifyStabilityObserver(CCalcStabilityProgress*) {}
    virtual bool IsStabilityCalcCancelled() { return false; }
    virtual bool HasStabilityObserver() const { return false; }
    virtual void NotifyDynamicObserver(CCalcDynamicProgress*) {}
    virtual bool IsDynamicCalcCancelled() { return false; }
    virtual bool HasDynamicObserver() const { return false; }

private:
    static const CString& EmptyName()
    {
        static const CString empty;
        return empty;
    }
    static const CVTimeStamp& NeverStamp()
    {
        static const CVTimeStamp stamp;
        return stamp;
    }
};
