/*
 * Lays out a load case's design section onto a CPrDoc: a heading at most once, then for each
 * member either a protocol cut into pieces by an IQPrTextPieces source or a single line, with
 * rules between members. Each step starts a new page when less than its reserve is left.
 */
#include "print/PrDesignLayout.h"

#include <new>

namespace
{
// Left-aligned, vertically centred single line, not clipped.
constexpr UINT kLineFormat = prdt::Left | prdt::VCenter | prdt::SingleLine | prdt::NoClip;
} // namespace

CPrDesignSectionLayout::CPrDesignSectionLayout(CPrDoc& doc, const CPrFont* headingFont, const CPrPen* rulePen,
                                               const CString& heading)
    : m_doc(doc), m_pHeadingFont(headingFont), m_pRulePen(rulePen), m_strHeading(heading)
{
}

bool CPrDesignSectionLayout::AddHeadingOnce()
{
    // m_bHeading is set only after the frame is added, so after a failed allocation a later call
    // tries again.
    if (m_bHeading)
        return true;
    if (m_doc.RemainingHeight() < kHeadingNeeds)
        m_doc.NewPage();
    auto* frame = new (std::nothrow) CTxtFrame(m_strHeading, kLineFormat, m_pHeadingFont);
    if (!frame)
        return false;
    frame->SetRect(30, 30, m_doc.GetAreaWidth() - 60, 35);
    m_doc.AddFrame(frame);
    m_doc.NewLine();
    m_bHeading = true;
    return true;
}

bool CPrDesignSectionLayout::AddProtocol(IQPrTextPieces& pieces)
{
    const int length = pieces.GetLength();
    int first = 0;
    do
    {
        if (m_doc.RemainingHeight() < kPieceNeeds)
            m_doc.NewPage();
        const int height = m_doc.RemainingHeight() - 30;
        const int width = m_doc.RemainingWidth() - 60;
        int end = first;
        CFrame* frame = pieces.MakePiece(30, 30, width, height, first, end);
        // Pieces already added stay on the page when a later one fails.
        if (!frame)
            return false;
        m_doc.AddFrame(frame);
        m_doc.NewLine();
        // Example: a first piece ending at 400 makes the next start at 400. Since first is then at
        // least 1, even an empty text gets exactly one MakePiece call.
        first = end > first ? end : first + 1;
    } while (first > 0 && first < length);
    return true;
}

bool CPrDesignSectionLayout::AddLine(const CString& text, const CPrFont* font)
{
    if (m_doc.RemainingHeight() < kPieceNeeds)
        m_doc.NewPage();
    auto* frame = new (std::nothrow) CTxtFrame(text, kLineFormat, font);
    if (!frame)
        return false;
    frame->SetRect(30, 30, m_doc.GetAreaWidth() - 60, 40);
    m_doc.AddFrame(frame);
    m_doc.NewLine();
    return true;
}

bool CPrDesignSectionLayout::AddRule(int k, int count)
{
    // Skipping is not failure: too little space, or k at or past count, returns true.
    if (m_doc.RemainingHeight() <= kRuleNeeds || k >= count)
        return true;
    auto* rule = new (std::nothrow) CBTxtFrame;
    if (!rule)
        return false;
    rule->SetRect(0, 20, m_doc.GetAreaWidth(), 1);
    rule->m_border.SetPens(nullptr, m_pRulePen, nullptr, nullptr);
    m_doc.AddFrame(rule);
    m_doc.NewLine();
    return true;
}
