#pragma once
// What every load shares: the selection flag, the owning load case (told of
// every change before it is made), the number (its index in its load case's
// array), the name and the loaded object, on which the load holds one load
// reference for its whole life.

#include "loads/IQLoadOwner.h"
#include "loads/IQLoads.h"
#include "model/Member.h"

template <class Interface, class Object>
class CLoadT : public CSelectable, public virtual Interface
{
public:
    CLoadT(const CLoadT&) = delete;
    CLoadT& operator=(const CLoadT&) = delete;
    virtual ~CLoadT()
    {
        if (m_object)
            m_object->RemoveLoadRef();
    }

    int GetNumber() const override { return m_number; }
    const CString* GetName() const override { return &m_name; }

    void SetName(const CString& name) { m_name = name; }
    void SetNumber(int number) { m_number = number; }
    IQLoadOwner* GetLoadCase() const { return m_owner; }
    Object* GetObject() const { return m_object; }

protected:
    CLoadT(IQLoadOwner* owner, int number, const CString& name, Object* object)
        : m_owner(owner), m_number(number), m_name(name), m_object(object)
    {
        if (m_object)
            m_object->AddLoadRef();
    }

    // Stores a changed value, telling the load case first.
    template <class T>
    void SetValue(T& field, const T& value)
    {
        if (field != value)
        {
            if (m_owner)
                m_owner->SetModified();
            field = value;
        }
    }

    IQLoadOwner* m_owner;
    int m_number;
    CString m_name;
    Object* m_object;
};

// The member loads: the member and the global fixed-end forces, the same
// for every kind.
template <class Interface>
class CMemberLoadT : public CLoadT<Interface, CMember>
{
public:
    IQMember* GetMember() const override { return this->m_object; }
    CMatrix<double> GetFixedEndForces(double as, double ae, double n, double eps, double f4,
                                      double f2) const override
    {
        CMatrix<double> t;
        this->m_object->GetTrafoMatrix(t, as, ae);
        return t * this->GetLocalFixedEndForces(n, eps, f4, f2);
    }

protected:
    using CLoadT<Interface, CMember>::CLoadT;
};

// The concentrated loads on a node or a linkage: a force (Fx, Fz) and a
// moment My in global directions.
template <class Interface, class Object>
class CConLoadT : public CLoadT<Interface, Object>
{
public:
    double GetFx() const override { return m_fx; }
    double GetFz() const override { return m_fz; }
    double GetMy() const override { return m_my; }
    void SetFx(double v) { this->SetValue(m_fx, v); }
    void SetFz(double v) { this->SetValue(m_fz, v); }
    void SetMy(double v) { this->SetValue(m_my, v); }

protected:
    CConLoadT(IQLoadOwner* owner, int number, const CString& name, Object* object, double fx, double fz,
              double my)
        : CLoadT<Interface, Object>(owner, number, name, object), m_fx(fx), m_fz(fz), m_my(my)
    {
    }

private:
    double m_fx;
    double m_fz;
    double m_my;
};
