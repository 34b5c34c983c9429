#pragma once
// The values of one cross-section as the selection dialog shows them, with
// the presence flag of every optional value, and their way into and out of
// the database. Units are those of the panel: lengths of the shape in mm
// (cm for the kinds T, KV and RV), A and Avz in cm², second moments and IT
// in cm⁴, moduli in cm³, Iw in cm⁶, ys, zs, iur and ivr in cm.
//
// In the database the dimensions are in mm for every kind and the warping
// constant is stored as "Iwx10-3" (cm⁶ times 0.001).

#include "platform/core/String.h"

#include <string>
#include <utility>
#include <vector>

class CTkDatabase;

// The section kinds and their letters in the database.
enum ESectionKind
{
    kKindI = 0,
    kKindU = 1,
    kKindT = 2,
    kKindTW = 3,
    kKindL = 4,
    kKindKH = 5,
    kKindKV = 6,
    kKindRH = 7,
    kKindRV = 8,
    kKindUnknown = 9
};

// "I", "U", "T", "TW", "L", "KH", "KV", "RH", "RV"; "UNDEF" for any other kind.
CString GetSectionKindCode(int kind);
// "* " followed by the kind's letters: the class of the user's own sections.
CString GetUserSectionClass(int kind);
// True for the kinds whose dimensions the panel shows in cm (T, KV, RV).
bool IsCentimetreKind(int kind);

struct SSectionValues
{
    double A = 0.0;
    double IT = 0.0;
    double Iy = 0.0;
    double Iz = 0.0;
    double tw = 0.0;
    double Wpl_y = 0.0;
    double Wpl_z = 0.0;
    double Iw = 0.0;
    double h = 0.0;
    double b = 0.0;
    double d = 0.0;
    double ys = 0.0;
    double zs = 0.0;
    double r = 0.0;
    double tf = 0.0;
    double iur = 0.0;
    double ivr = 0.0;
    double Avz = 0.0;
    double Wy = 0.0;
    double Wz = 0.0;

    bool bIz = false;
    bool bIT = false;
    bool bWy = false;
    bool bWz = false;
    bool bWpl_y = false;
    bool bWpl_z = false;
    bool bIw = false;
    bool bD = false;
    bool bH = false;
    bool bB = false;
    bool bR = false;
    bool bTw = false;
    bool bTf = false;
    bool bYs = false;
    bool bZs = false;
    bool bAvz = false;
    bool bIur = false;
    bool bIvr = false;

    // All values 0, all flags false.
    void Clear() { *this = SSectionValues(); }
};

// Reads the values of profile `id` for a section of `kind`. "A" and "Iy" are
// read together (both 0 when either is missing); every other value that
// cannot be read stays 0 and absent. "r" wins over "r1"; "t" gives flange and
// web thickness; the web thickness is always marked present.
SSectionValues ReadSectionValues(CTkDatabase& db, int id, int kind);

// The keys and values to store for `values` of `kind`: "A", "Iy" and every
// present optional value, with the dimensions in mm and Iw as "Iwx10-3".
std::vector<std::pair<std::string, double>> SectionValuesToStore(const SSectionValues& values, int kind);

// The panel's values in SI units (m, m², m³, m⁴, m⁶).
void ConvertSectionValuesToSI(SSectionValues& values, int kind);
