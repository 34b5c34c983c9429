#pragma once
// A cross-section as the rest of the program reads it. The getters answer in
// the axes of the member: a section built in turned by pi/2 or 3 pi/2 swaps
// its y and z values; the getters ending in Raw give what is stored for the
// unrotated section.

#include "platform/core/String.h"

// Kind of a cross-section; any other value is undefined ("UNDEF").
enum CROSSSECTION_KIND : int
{
    CS_KIND_I = 0,   // "I": I or H section
    CS_KIND_U = 1,   // "U": channel
    CS_KIND_T = 2,   // "T": T section
    CS_KIND_TW = 3,  // "TW": T section, second family
    CS_KIND_L = 4,   // "L": angle
    CS_KIND_KH = 5,  // "KH": circular hollow
    CS_KIND_KV = 6,  // "KV": circular solid
    CS_KIND_RH = 7,  // "RH": rectangular hollow
    CS_KIND_RV = 8   // "RV": rectangular solid
};

// The code of a kind ("I", "U", ...), "UNDEF" for any other value.
const char* CrossSectionKindCode(int kind);

class IQCrossSection
{
public:
    virtual ~IQCrossSection() = default;

    virtual int GetID() const = 0;
    virtual double GetA() const = 0;
    virtual double GetIy() const = 0;
    virtual const CString& GetProfileClass() const = 0;
    virtual const CString& GetProfileName() const = 0;
    virtual int GetKind() const = 0;
    virtual double GetAngle() const = 0;
    virtual double GetARaw() const = 0;
    virtual double GetIyRaw() const = 0;
    // Elastic section moduli in member axes.
    virtual double GetWy1() const = 0;
    virtual double GetWy2() const = 0;
    virtual double GetWz1() const = 0;
    virtual double GetWz2() const = 0;
    // Imperfection factors of the flexural buckling curves (DIN 18800-2) in
    // member axes; -1000 for an undefined kind.
    virtual double GetBucklingAlphaZ(bool coldFormed, bool welded) const = 0;
    virtual double GetBucklingAlphaY(bool coldFormed, bool welded) const = 0;
    // Optional values in member axes, 0 where not given.
    virtual double GetAvz() const = 0;
    virtual double GetIz() const = 0;
    virtual double GetIT() const = 0;
    virtual double GetIw() const = 0;
    virtual double GetWplY() const = 0;
    virtual double GetWplZ() const = 0;
    virtual double GetHRed() const = 0;
    virtual double GetH() const = 0;
    virtual double GetB() const = 0;
    virtual double GetR() const = 0;
    virtual double GetTw() const = 0;
    virtual double GetTf() const = 0;
    virtual double GetYs() const = 0;
    virtual double GetZs() const = 0;
    virtual double GetIEta() const = 0;
    virtual double GetIZeta() const = 0;
    // Elastic section moduli of the unrotated section.
    virtual double GetWy1Raw() const = 0;
    virtual double GetWy2Raw() const = 0;
    virtual double GetWz1Raw() const = 0;
    virtual double GetWz2Raw() const = 0;
    // The stored optional values, whatever their flags.
    virtual double GetAvzRaw() const = 0;
    virtual double GetIzRaw() const = 0;
    virtual double GetITRaw() const = 0;
    virtual double GetIwRaw() const = 0;
    virtual double GetWplYRaw() const = 0;
    virtual double GetWplZRaw() const = 0;
    virtual double GetHRedRaw() const = 0;
    virtual double GetHRaw() const = 0;
    virtual double GetBRaw() const = 0;
    virtual double GetRRaw() const = 0;
    virtual double GetTwRaw() const = 0;
    virtual double GetTfRaw() const = 0;
    virtual double GetYsRaw() const = 0;
    virtual double GetZsRaw() const = 0;
    virtual double GetIEtaRaw() const = 0;
    virtual double GetIZetaRaw() const = 0;
    virtual bool HasAvz() const = 0;
    virtual bool HasIz() const = 0;
    virtual bool HasIT() const = 0;
    virtual bool HasIw() const = 0;
    virtual bool HasWplY() const = 0;
    virtual bool HasWplZ() const = 0;
    virtual bool HasHRed() const = 0;
    virtual bool HasH() const = 0;
    virtual bool HasB() const = 0;
    virtual bool HasR() const = 0;
    virtual bool HasTw() const = 0;
    virtual bool HasTf() const = 0;
    virtual bool HasYs() const = 0;
    virtual bool HasZs() const = 0;
    virtual bool HasIEta() const = 0;
    virtual bool HasIZeta() const = 0;
    virtual bool IsDoublySymmetric() const = 0;
    // The profile class begins with "*".
    virtual bool IsUserDefined() const = 0;
    virtual double GetFlangeDistance() const = 0;
    virtual double GetWebArea() const = 0;
};
