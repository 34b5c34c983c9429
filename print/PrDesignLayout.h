#pragma once
// Page layout of the design section of a load case: the members' design
// protocols, each a formatted text cut into page-sized pieces, under one
// heading, with a rule between two members. The pieces come from a source
// that renders a range of the text into a rectangle and tells where it
// stopped; the layout decides where each piece goes and where pages break.

#include "print/PrDoc.h"

// One formatted text, rendered piece by piece.
class IQPrTextPieces
{
public:
    virtual ~IQPrTextPieces() = default;
    // Characters of the text.
    virtual int GetLength() const = 0;
    // A frame at (x, y) of at most width x height holding the text from
    // character `first`; `end` is the first character that did not fit.
    // Null when the frame cannot be made.
    virtual CFrame* MakePiece(int x, int y, int width, int height, int first, int& end) = 0;
};

class CPrDesignSectionLayout
{
public:
    // Space that must be left before the heading and before every piece;
    // a rule needs more than kRuleNeeds.
    static constexpr int kHeadingNeeds = 365;
    static constexpr int kPieceNeeds = 265;
    static constexpr int kRuleNeeds = 385;

    // The document must have a page; fonts and pen belong to the document.
    CPrDesignSectionLayout(CPrDoc& doc, const CPrFont* headingFont, const CPrPen* rulePen, const CString& heading);

    // The heading before the first protocol (or status line) only; false
    // when a frame cannot be made.
    bool AddHeadingOnce();
    // Every character of the text in pieces, from the rest of this page on,
    // a whole page for each further piece. A piece that takes no character
    // is counted as taking one, so the cutting always ends.
    bool AddProtocol(IQPrTextPieces& pieces);
    // One line of text in place of a protocol.
    bool AddLine(const CString& text, const CPrFont* font);
    // The rule after the k-th of `count` printed members (k from 1): only
    // between two members and when more than kRuleNeeds is left.
    bool AddRule(int k, int count);

    bool HasHeading() const { return m_bHeading; }

private:
    CPrDoc& m_doc;
    const CPrFont* m_pHeadingFont;
    const CPrPen* m_pRulePen;
    CString m_strHeading;
    bool m_bHeading = false;
};
