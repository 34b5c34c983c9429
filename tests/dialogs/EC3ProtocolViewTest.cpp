// Eurocode 3 protocols as the rich edit control shows them: every protocol
// of the scripted IPE 270 design and of every status reads through the RTF
// reader without markup showing as text, and the long and short protocols
// are rendered for review.

#include "design/ec3/EC3Utility.h"
#include "dialogs/ProtocolRichEdit.h"
#include "tests/design/ec3/EC3ProtocolFixture.h"
#include "tests/dialogs/DialogsTestSupport.h"
#include "tests/dialogs/ProtocolViewTestSupport.h"

#include "platform/ui/RtfReader.h"

#include <QImage>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include <string>

namespace
{
using protocolview::ReadPlain;

// The serviceability group's name shows with its braces.
void ExpectReadable(const CString& rtf, const std::string& what, const char* name = nullptr)
{
    // Hands each protocol to the shared readability check with this fixture's options; the SLS
    // group label is the one text that may still show its braces after reading.
    protocolview::ExpectReadable(
        rtf, what, name, {.shownWithBraces = "SLS {char.}", .foreignSign = u'\u00a3', .noNan = true, .noInf = true});
}
} // namespace

// Adds nothing to DialogsTest; every test here builds its own beam, result and protocol utility.
class EC3ProtocolViewTest : public DialogsTest
{
};

TEST_F(EC3ProtocolViewTest, EveryProtocolReadsThroughTheRtfReader)
{
    // The name mixes braces, a backslash, a percent sign and non-ASCII bytes, the characters RTF
    // has to escape or encode, so any slip in escaping shows up as stray markup or a garbled name
    // in the read text.
    const char* const kName = "LF {1} \\ 100% \xce\xb1";
    ec3test::SBeam beam;
    CEC3MR1 result;
    // ScriptBeam fills the result before any protocol is built; the status loop below reuses this
    // one result and changes only its status.
    ec3test::ScriptBeam(result);
    CEC3Utility protocol;
    IQMember* member = beam.member.get();
    ExpectReadable(protocol.BuildLoadCaseProtocol(kName, member, &beam.forces, &result, &beam.input), "long",
                   kName);
    ExpectReadable(protocol.BuildShortLoadCaseProtocol(kName, member, &result, &beam.input, &beam.forces),
                   "short", kName);
    ExpectReadable(protocol.BuildGroupProtocol(kName, member, &beam.envelope, &result, &beam.input),
                   "group long", kName);
    ExpectReadable(protocol.BuildShortGroupProtocol(kName, member, &result, &beam.input, &beam.envelope),
                   "group short", kName);
    // Each listed status gets its own long protocol under the plain name "LF", so a failure here
    // points at that status's text rather than at name escaping.
    for (int status : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 99})
    {
        result.SetStatus(status);
        ExpectReadable(protocol.BuildLoadCaseProtocol("LF", member, &beam.forces, &result, &beam.input),
                       "status " + std::to_string(status));
    }
}

TEST_F(EC3ProtocolViewTest, KeptChecksShowTheLessOrEqualSignAndGreekLetters)
{
    ec3test::SBeam beam;
    CEC3MR1 result;
    ec3test::ScriptBeam(result);
    CEC3Utility protocol;
    // ReadPlain passes the RTF through the reader and returns its plain text, so the checks below
    // see what the control shows and not the markup.
    const QString plain = ReadPlain(
        protocol.BuildLoadCaseProtocol("LF", beam.member.get(), &beam.forces, &result, &beam.input), "long");
    // The two spaces on each side of the sign are part of the protocol's layout, so the match
    // needs them exactly as written.
    EXPECT_TRUE(plain.contains(QString::fromUtf8("0.849  \xe2\x89\xa4  1.0"))) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QString::fromUtf8("0.475  \xe2\x89\xa4  1.0"))) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\xce\xb3M0"))) << "gamma in the Symbol font";
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\xe2\x88\x9a"
                                                 "3")))
        << "root sign";
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\xcf\x87LT,mod"))) << plain.toStdString();
}

// Unlike the tests above, this one uses the beam the engine actually designs, so the screenshots
// show real numbers.
TEST_F(EC3ProtocolViewTest, LongAndShortProtocolRenderedForReview)
{
    // The IPE 270 beam of 6 m under 12 kN/m as the engine designs it, for its
    // load case and for a group of it.
    ec3test::SDesignedBeam d;
    const IQEC3MR1* caseResult = d.lc->GetEC3MR1(0);
    const IQEC3MR1* groupResult = d.group->GetEC3MR1(0);
    ASSERT_NE(caseResult, nullptr);
    ASSERT_NE(groupResult, nullptr);
    // Status 0 is required before any screenshot is taken, so the long protocol is shown for a
    // design that ran through.
    ASSERT_EQ(caseResult->GetStatus(), 0);
    // The long and short load-case forms take the member's forces; the two group forms take the
    // group's envelope.
    const IQMemberR1* forces = d.lc->GetR1(1.0)->GetMemberR1(0);
    const IQSPMemberR1* envelope = d.group->GetR1()->GetSPMemberR1(0);
    CEC3Utility protocol;
    struct Shot
    {
        int form; // 0 long, 1 short, 2 group long, 3 group short
        int page; // scroll position in page heights
        const char* file;
    };
    // The group-long shot asks for page 99, which the clamp below turns into the end of the text.
    const Shot shots[] = {
        {0, 0, "ec3-protocol-long-1.png"},      {0, 1, "ec3-protocol-long-2.png"},
        {0, 2, "ec3-protocol-long-3.png"},      {0, 3, "ec3-protocol-long-4.png"},
        {1, 0, "ec3-protocol-short.png"},       {2, 99, "ec3-protocol-group-long-end.png"},
        {3, 0, "ec3-protocol-group-short.png"},
    };
    for (const Shot& s : shots)
    {
        // A fresh control per shot keeps one form's text from running into the next.
        CRichEditCtrl edit;
        ASSERT_TRUE(edit.Create(nullptr, 1232));
        // The sink writes the protocol's RTF straight into this control.
        CRichEditRtfSink sink(edit);
        switch (s.form)
        {
        case 0:
            protocol.WriteLoadCaseProtocol(d.lc->GetName(), d.member, forces, caseResult,
                                           d.lc->GetEC3MPropAuto(0), sink);
            break;
        case 1:
            protocol.WriteShortLoadCaseProtocol(d.lc->GetName(), d.member, caseResult,
                                                d.lc->GetEC3MPropAuto(0), forces, sink);
            break;
        case 2:
            protocol.WriteGroupProtocol(*d.group->GetName(), d.member, envelope, groupResult,
                                        d.group->GetEC3MPropAuto(0), sink);
            break;
        default:
            protocol.WriteShortGroupProtocol(*d.group->GetName(), d.member, groupResult,
                                             d.group->GetEC3MPropAuto(0), envelope, sink);
        }
        QTextEdit* w = protocolview::ShowProtocol(edit);
        QScrollBar* bar = w->verticalScrollBar();
        // Each page steps 40 less than a page height, so consecutive shots overlap and no line is
        // lost at a boundary. With a pageStep of 500, page 2 scrolls to 2 * 460 = 920. std::min
        // keeps page 99 at the bar's maximum.
        bar->setValue(std::min(bar->maximum(), s.page * (bar->pageStep() - 40)));
        EXPECT_TRUE(protocolview::SaveProtocolScreen(w, ScreenPath(s.file)));
        // More than 200 characters shows the control received the protocol and not just a heading.
        EXPECT_GT(edit.GetPlainText().GetLength(), 200);
    }
}
