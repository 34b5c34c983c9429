#pragma once
// A material as the rest of the program reads it: the four values every
// analysis needs, sixteen optional strength and stiffness values of the
// design modules (0 where not set) and the texts naming it and its standard.

#include "platform/core/String.h"

class IQMaterial
{
public:
    virtual ~IQMaterial() = default;

    virtual int GetID() const = 0;
    virtual const CString& GetName() const = 0;
    virtual const CString& GetQuality() const = 0;
    // Standard group ("DIN", "Eurocode", "OeNORM") and designation ("18800",
    // "EC3", "EC5", "B4100", "B4700").
    virtual const CString& GetNormClass() const = 0;
    virtual const CString& GetNormName() const = 0;
    // [kN/m2]
    virtual double GetE() const = 0;
    virtual double GetG() const = 0;
    // [1/K]
    virtual double GetAlphaT() const = 0;
    // Specific weight [kN/m3].
    virtual double GetGamma() const = 0;
    virtual double GetFy() const = 0;
    virtual double GetFu() const = 0;
    virtual double GetENor() const = 0;
    virtual double GetE05() const = 0;
    virtual double GetG05() const = 0;
    virtual double GetSigB() const = 0;
    virtual double GetSigZPar() const = 0;
    virtual double GetSigZNor() const = 0;
    virtual double GetSigDPar() const = 0;
    virtual double GetSigDNor() const = 0;
    virtual double GetSigDNorErh() const = 0;
    virtual double GetTauA() const = 0;
    virtual double GetTauQ() const = 0;
    virtual double GetTauT() const = 0;
    virtual double GetFck() const = 0;
    virtual double GetFctm() const = 0;
    virtual bool HasFy() const = 0;
    virtual bool HasFu() const = 0;
    virtual bool HasENor() const = 0;
    virtual bool HasE05() const = 0;
    virtual bool HasG05() const = 0;
    virtual bool HasSigB() const = 0;
    virtual bool HasSigZPar() const = 0;
    virtual bool HasSigZNor() const = 0;
    virtual bool HasSigDPar() const = 0;
    virtual bool HasSigDNor() const = 0;
    virtual bool HasSigDNorErh() const = 0;
    virtual bool HasTauA() const = 0;
    virtual bool HasTauQ() const = 0;
    virtual bool HasTauT() const = 0;
    virtual bool HasFck() const = 0;
    virtual bool HasFctm() const = 0;
};
