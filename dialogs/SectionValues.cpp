/*
 * Maps section values between the profile database and the dialogs' SSectionValues.
 * ReadSectionValues pulls each key through GetProfileValue, treating a throwing read as absent,
 * and converts the cm kinds' dimensions from mm to cm. SectionValuesToStore reverses that
 * conversion and lists the present values as key/value pairs, and ConvertSectionValuesToSI turns
 * the dialog units into metres. Kind numbers 0–8 index the code table. The T kind keeps its flange
 * and web under ho, bu and hu instead of tf, tw and d.
 */
#include "dialogs/SectionValues.h"

#include "database/TkDatabase.h"

namespace
{
const char* const kKindCodes[] = {"I", "U", "T", "TW", "L", "KH", "KV", "RH", "RV"};

// Reads one value; false (value untouched) when it cannot be read.
bool TryRead(CTkDatabase& db, int id, const char* key, double& value)
{
    try
    {
        value = db.GetProfileValue(id, key);
        return true;
    }
    catch (...)
    {
        return false;
    }
}

void Read(CTkDatabase& db, int id, const char* key, double& value, bool& present, double factor = 1.0)
{
    double v = 0.0;
    if (TryRead(db, id, key, v))
    {
        value = v * factor;
        present = true;
    }
}
} // namespace

CString GetSectionKindCode(int kind)
{
    // Example: kind 3 gives "TW", and kind 9 or -1 gives "UNDEF".
    return (kind >= 0 && kind <= 8) ? CString(kKindCodes[kind]) : CString("UNDEF");
}

CString GetUserSectionClass(int kind)
{
    // Example: kind 1 gives "* U".
    return CString("* ") + GetSectionKindCode(kind);
}

bool IsCentimetreKind(int kind)
{
    return kind == kKindT || kind == kKindKV || kind == kKindRV;
}

SSectionValues ReadSectionValues(CTkDatabase& db, int id, int kind)
{
    SSectionValues v;
    double A = 0.0;
    double Iy = 0.0;
    // A and Iy are taken only as a pair; if either read fails, both keep their defaults.
    if (TryRead(db, id, "A", A) && TryRead(db, id, "Iy", Iy))
    {
        v.A = A;
        v.Iy = Iy;
    }
    Read(db, id, "Avz", v.Avz, v.bAvz);
    Read(db, id, "Iz", v.Iz, v.bIz);
    Read(db, id, "Wy", v.Wy, v.bWy);
    Read(db, id, "Wz", v.Wz, v.bWz);
    Read(db, id, "IT", v.IT, v.bIT);
    Read(db, id, "Wpl_y", v.Wpl_y, v.bWpl_y);
    Read(db, id, "Wpl_z", v.Wpl_z, v.bWpl_z);
    // The database key holds Iw in thousands, so the value is multiplied by 1000.
    Read(db, id, "Iwx10-3", v.Iw, v.bIw, 1000.0);
    Read(db, id, "d", v.d, v.bD);
    Read(db, id, "h", v.h, v.bH);
    Read(db, id, "b", v.b, v.bB);
    Read(db, id, "r1", v.r, v.bR);
    // Read after "r1", so "r" wins when both exist.
    Read(db, id, "r", v.r, v.bR);
    Read(db, id, "t", v.tf, v.bTf);
    // A single thickness stands for flange and web.
    v.tw = v.tf;
    v.bTw = true;
    // T's flange depth "ho", web width "bu" and web height "hu" land in tf, tw and d. "tf" and
    // "tw", read afterwards, override any of them.
    Read(db, id, "ho", v.tf, v.bTf);
    Read(db, id, "bu", v.tw, v.bTw);
    Read(db, id, "hu", v.d, v.bD);
    Read(db, id, "tf", v.tf, v.bTf);
    Read(db, id, "tw", v.tw, v.bTw);
    Read(db, id, "ys", v.ys, v.bYs);
    Read(db, id, "zs", v.zs, v.bZs);
    Read(db, id, "iur", v.iur, v.bIur);
    Read(db, id, "ivr", v.ivr, v.bIvr);
    // In the dialog, KV and RV keep h and b in cm, and T keeps every dimension in cm; these are
    // divided by 10 from the read values.
    if (kind == kKindKV || kind == kKindRV)
    {
        v.h /= 10.0;
        v.b /= 10.0;
    }
    else if (kind == kKindT)
    {
        v.h /= 10.0;
        v.b /= 10.0;
        v.d /= 10.0;
        v.tf /= 10.0;
        v.tw /= 10.0;
    }
    return v;
}

std::vector<std::pair<std::string, double>> SectionValuesToStore(const SSectionValues& in, int kind)
{
    SSectionValues v = in;
    if (kind == kKindKV || kind == kKindRV)
    {
        v.h *= 10.0;
        v.b *= 10.0;
    }
    else if (kind == kKindT)
    {
        v.h *= 10.0;
        v.b *= 10.0;
        v.d *= 10.0;
        v.tf *= 10.0;
        v.tw *= 10.0;
    }
    std::vector<std::pair<std::string, double>> out;
    auto put = [&out](bool present, const char* key, double value)
    {
        if (present)
            out.emplace_back(key, value);
    };
    // A and Iy are always written, matching ReadSectionValues, which takes them only as a pair.
    put(true, "A", v.A);
    put(true, "Iy", v.Iy);
    put(v.bAvz, "Avz", v.Avz);
    put(v.bIz, "Iz", v.Iz);
    put(v.bIT, "IT", v.IT);
    put(v.bWy, "Wy", v.Wy);
    put(v.bWz, "Wz", v.Wz);
    put(v.bWpl_y, "Wpl_y", v.Wpl_y);
    put(v.bWpl_z, "Wpl_z", v.Wpl_z);
    // Back to the thousands unit of the key.
    put(v.bIw, "Iwx10-3", v.Iw * 0.001);
    put(v.bD, "d", v.d);
    put(v.bH, "h", v.h);
    put(v.bB, "b", v.b);
    put(v.bR, "r", v.r);
    // T writes its dimensions under ho, bu and hu, and also d; KH writes its single wall as t;
    // other kinds 0–8 write tf and tw; an unknown kind writes none of these.
    if (kind == kKindT)
    {
        put(v.bTf, "ho", v.tf);
        put(v.bTw, "bu", v.tw);
        put(v.bD, "hu", v.d);
    }
    else if (kind == kKindKH)
    {
        put(v.bTf, "t", v.tf);
    }
    else if (kind >= 0 && kind <= 8)
    {
        put(v.bTf, "tf", v.tf);
        put(v.bTw, "tw", v.tw);
    }
    put(v.bYs, "ys", v.ys);
    put(v.bZs, "zs", v.zs);
    put(v.bIur, "iur", v.iur);
    put(v.bIvr, "ivr", v.ivr);
    return out;
}

void ConvertSectionValuesToSI(SSectionValues& v, int kind)
{
    // Dimensions go back to mm first, so every dimension below converts from mm to m with 0.001.
    if (kind == kKindKV || kind == kKindRV)
    {
        v.h *= 10.0;
        v.b *= 10.0;
    }
    else if (kind == kKindT)
    {
        v.h *= 10.0;
        v.b *= 10.0;
        v.d *= 10.0;
        v.tf *= 10.0;
        v.tw *= 10.0;
    }
    // Example: A=30.8 cm² becomes 0.00308 m². Second moments ×1e-8 (cm⁴), moduli ×1e-6 (cm³), Iw
    // ×1e-12 (cm⁶), and ys, zs, iur and ivr ×0.01 as cm.
    v.A *= 1e-4;
    v.Avz *= 1e-4;
    v.Iy *= 1e-8;
    v.Iz *= 1e-8;
    v.IT *= 1e-8;
    v.h *= 0.001;
    v.b *= 0.001;
    v.d *= 0.001;
    v.r *= 0.001;
    v.tf *= 0.001;
    v.tw *= 0.001;
    v.ys *= 0.01;
    v.zs *= 0.01;
    v.iur *= 0.01;
    v.ivr *= 0.01;
    v.Wy *= 1e-6;
    v.Wz *= 1e-6;
    v.Wpl_y *= 1e-6;
    v.Wpl_z *= 1e-6;
    v.Iw *= 1e-12;
}
