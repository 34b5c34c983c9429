#pragma once
// The service class of the ÖNORM B 4100 timber design. It brings a member's
// design input up to date with the member's general design data where the
// input says so, and writes the German check protocol of a member as RTF:
// every block appends to the protocol text passed by reference and never
// reads or rewrites what is already there. Numbers are formatted on their
// own (C locale); text from the model is escaped. The class holds no data;
// an object is made on the stack wherever it is needed.
//
// Stresses and moduli are kept in kN/m2 and printed in kN/cm2 (÷ 10000).
// A utilisation that is not a number counts as exceeded: it is written in
// red as "nan" with the exceeded sign.

#include "platform/core/String.h"

class COENB4100MProp;
class IQOENB4100MProp;
class IQOENB4100MR1;
class IQSystem;
class IQMember;

class COENB4100Utility
{
public:
    // Text styles: font, size and weight before a piece of text. Greek
    // letters are single Latin letters in a Symbol style ("l" lambda,
    // "s" sigma, "t" tau, "w" omega, "b" beta, "g" gamma).
    static constexpr const char StyleHeading9[] = "\\f0 \\fs18\\b ";
    static constexpr const char StylePlain9[] = "\\f0 \\fs18\\b0 ";
    static constexpr const char StyleHeading10[] = "\\f0 \\fs20\\b ";
    static constexpr const char StylePlain10[] = "\\f0 \\fs20\\b0 ";
    static constexpr const char StyleBody[] = "\\f3 \\fs20\\b0 ";
    static constexpr const char StyleBodyBold[] = "\\f3 \\fs20\\b ";
    static constexpr const char StyleSymbol[] = "\\f1 \\fs20\\b0 ";
    static constexpr const char StyleSymbolBold[] = "\\f1 \\fs20\\b ";
    static constexpr const char StyleTitle[] = "\\f2 \\fs22\\b ";
    static constexpr const char StyleTitlePlain[] = "\\f2 \\fs22\\b0 ";
    // The less-than-or-equal sign of the Symbol font (character 0xA3, here
    // as its UTF-8 form; the saved file writes it as \'a3).
    static constexpr const char SymbolLessEqual[] = "\xC2\xA3";

    COENB4100Utility() = default;
    virtual ~COENB4100Utility() = default;

    // Sets the buckling coefficients, the serviceability values and the
    // restraint distance of the input from member `member`'s general design
    // data, each group only when its from-member flag is set.
    void UpdateMPropFromMember(COENB4100MProp* input, IQSystem* system, int member);

    // "\tab " and the utilisation with three decimals, red above 1.0 (or not
    // a number), green otherwise.
    void WriteUtilisation(CString& text, double utilisation);
    // The utilisation against the limit: red "u  >  1.0" or green
    // "u  ≤  1.0" (the sign in the Symbol font).
    void WriteUtilisationCheck(CString& text, double utilisation);

    // The code of the governing check and the maximum utilisation, behind
    // the head line of a protocol.
    void WriteGoverningCheck(CString& text, const IQOENB4100MR1* result);
    // Material data of the long protocol, as lines; the last line has no
    // "\par " of its own.
    void WriteMaterialData(CString& text, IQMember* member);
    // Material data of the short protocol, a head row and a value row.
    void WriteShortMaterialData(CString& text, IQMember* member);
    // The general data of the serviceability section: reference length,
    // its coefficient and the load safety.
    void WriteSlsGeneralData(CString& text, const IQOENB4100MR1* result, const IQOENB4100MProp* input,
                             IQMember* member);

    // The stability blocks by stability case: 7 flexural buckling, 6
    // lateral-torsional buckling, 8 buckling with bending.
    void WriteBucklingCheck(CString& text, IQMember* member, const IQOENB4100MProp* input,
                            const IQOENB4100MR1* result);
    void WriteLateralBucklingCheck(CString& text, IQMember* member, const IQOENB4100MProp* input,
                                   const IQOENB4100MR1* result);
    void WriteTorsionalBucklingCheck(CString& text, IQMember* member, const IQOENB4100MProp* input,
                                     const IQOENB4100MR1* result);

    // The label of a governing check code ("KNZ  ", …); empty for the
    // slenderness codes 10 … 12 and unknown codes.
    static const char* GoverningLabel(int code);
    // Torsional modulus of the lateral-torsional check: G, times 2/3 unless
    // the quality begins with "BS" (glued laminated timber). Finite for
    // every finite G: the factor 2/3 is applied as one, never G·2 first.
    static double TorsionalModulus(double g, const CString& quality)
    {
        return quality.Find("BS") == 0 ? g : g * (2.0 / 3.0);
    }
};
