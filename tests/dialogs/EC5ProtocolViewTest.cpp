// Eurocode 5 protocols as the rich edit control shows them: every protocol
// of the worked C24 beam and of every status reads through the RTF reader
// without markup showing as text, keeps its Greek letters and signs, and
// the long and short protocols are rendered for review.

#include "design/ec5/EC5Protocol.h"
#include "dialogs/ProtocolRichEdit.h"
#include "results/SPGroupR1.h"
#include "tests/design/ec5/EC5Fixture.h"
#include "tests/dialogs/DialogsTestSupport.h"
#include "tests/dialogs/ProtocolViewTestSupport.h"

#include "platform/ui/RtfReader.h"

#include <QImage>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include <limits>
#include <string>

namespace
{
using protocolview::ReadPlain;

// The serviceability group's name shows with its braces.
void ExpectReadable(const CString& rtf, const std::string& what, const char* name = nullptr)
{
    // Every check in this file uses the same options: the characteristic group's name "SLS {char}"
    // must read back with its braces, a pound sign is passed as the foreign sign, and noNan is
    // set.
    protocolview::ExpectReadable(rtf, what, name,
                                 {.shownWithBraces = "SLS {char}", .foreignSign = u'\u00a3', .noNan = true});
}

// The C24 beam of 4 m under 2.5 kN/m, its serviceability groups and an
// ultimate group of its load case (x 1.35).
struct SBeam : ec5test::SSpan
{
    // Null until the constructor adds the ultimate group; the tests read the group's envelope and
    // EC5 result through it.
    CSPGroup* uls = nullptr;
    // The groups must be added in this order. The SLS setters take 0 and 1 as the indices of the
    // first two groups, so reordering the AddGroup calls would point them at other groups. The
    // ultimate group, the third one, is not registered for serviceability.
    SBeam()
    {
        Build(ec5test::kC24, "Kantholz", "10/20", 4.0, 2);
        UniformLoad(2.5);
        AddGroup("SLS {char}", 1.0);
        sys.SetSLSCharacteristicSPG(0);
        AddGroup("SLS qp", 0.6);
        sys.SetSLSQuasiPermanentSPG(1);
        uls = AddGroup("ULS", 1.35);
    }
    // ::testing::Test declares TestBody pure virtual, so this empty override is what lets the
    // tests build the fixture as a plain local object. It runs nothing.
    void TestBody() override {}
    // Internal forces of member 0, read from the load case's results for the argument 1.0.
    const IQMemberR1* Forces() { return lc->GetR1(1.0)->GetMemberR1(0); }
    // Envelope of member 0 from the ultimate group's results. Its EC5 result (GetEC5MR1(0)) goes
    // with it into the group protocols.
    const IQSPMemberR1* Envelope() { return uls->GetR1()->GetSPMemberR1(0); }
};
} // namespace

class EC5ProtocolViewTest : public DialogsTest
{
};

TEST_F(EC5ProtocolViewTest, EveryProtocolReadsThroughTheRtfReader)
{
    // The name holds braces and a backslash, which RTF reads as markup, plus a percent sign and a
    // UTF-8 Greek letter. Each protocol has to carry the name so that it reads back unchanged.
    const char* const kName = "LF {1} \\ 100% \xce\xb1";
    SBeam beam;
    CEC5Protocol protocol;
    const IQEC5MR1* r = &beam.Result();
    // The worked beam must be designed before its protocols are compared. Otherwise the status
    // branch would be tested instead.
    ASSERT_EQ(r->GetStatus(), kEC5Designed);
    CEC5MProp* input = &beam.Input();
    ExpectReadable(protocol.BuildLoadCaseProtocol(kName, beam.member, beam.Forces(), r, input), "long", kName);
    ExpectReadable(protocol.BuildShortLoadCaseProtocol(kName, beam.member, beam.Forces(), r, input), "short", kName);
    const IQEC5MR1* g = beam.uls->GetEC5MR1(0);
    ExpectReadable(protocol.BuildGroupProtocol(kName, beam.member, beam.Envelope(), g, beam.uls->GetEC5MPropAuto(0)),
                   "group long", kName);
    ExpectReadable(
        protocol.BuildShortGroupProtocol(kName, beam.member, beam.Envelope(), g, beam.uls->GetEC5MPropAuto(0)),
        "group short", kName);
    // A default result with only its status set, so every listed status, 99 included, must still
    // give readable RTF. The plain name "LF" keeps any failure on the status text.
    CEC5MR1 result;
    for (int status : {1, 2, 3, 4, 5, 6, 99})
    {
        result.SetStatus(status);
        ExpectReadable(protocol.BuildLoadCaseProtocol("LF", beam.member, beam.Forces(), &result, input),
                       "status " + std::to_string(status));
    }
}

TEST_F(EC5ProtocolViewTest, KeptChecksShowTheLessOrEqualSignAndGreekLetters)
{
    SBeam beam;
    CEC5Protocol protocol;
    // Reads the long protocol through the RTF reader into plain text. The checks below then see
    // what a reader shows, not the markup.
    const QString plain = ReadPlain(
        protocol.BuildLoadCaseProtocol("LF 1", beam.member, beam.Forces(), &beam.Result(), &beam.Input()), "long");
    // The two spaces on each side of the less-or-equal sign are part of the expected text, so
    // changed spacing fails the check as well.
    EXPECT_TRUE(plain.contains(QString::fromUtf8("0.508  \xe2\x89\xa4  1.0"))) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QString::fromUtf8("0.265  \xe2\x89\xa4  1.0"))) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\xce\xb3m"))) << "gamma in the Symbol font";
    // The literal is split before "d" and before "cr" because a hex escape goes on through every
    // following hex digit. Unsplit, "\xcf\x84d" would take the "d" as part of the escape.
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\xcf\x84" "d = 1.5\xe2\x80\xa2(Q/(A\xe2\x80\xa2k" "cr)) = 0.0375")))
        << plain.toStdString();
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\xcf\x83m,y,d/fm,y,d"))) << "sigma";
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\xce\xbbrel,m"))) << "lambda";
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\xce\xb2L"))) << "beta";
}

TEST_F(EC5ProtocolViewTest, LongAndShortProtocolRenderedForReview)
{
    SBeam beam;
    CEC5Protocol protocol;
    struct Shot
    {
        int form; // 0 long, 1 short, 2 group long, 3 group short
        int page; // scroll position in page heights
        const char* file;
    };
    const Shot shots[] = {
        {0, 0, "ec5-protocol-long-1.png"},         {0, 1, "ec5-protocol-long-2.png"},
        {0, 2, "ec5-protocol-long-3.png"},         {0, 3, "ec5-protocol-long-4.png"},
        {1, 0, "ec5-protocol-short.png"},          {2, 99, "ec5-protocol-group-long-end.png"},
        {3, 0, "ec5-protocol-group-short.png"},
    };
    const IQEC5MR1* g = beam.uls->GetEC5MR1(0);
    for (const Shot& s : shots)
    {
        CRichEditCtrl edit;
        ASSERT_TRUE(edit.Create(nullptr, 1232));
        CRichEditRtfSink sink(edit);
        // The default branch handles form 3, the short group protocol.
        switch (s.form)
        {
        case 0:
            protocol.WriteLoadCaseProtocol(beam.lc->GetName(), beam.member, beam.Forces(), &beam.Result(),
                                           &beam.Input(), sink);
            break;
        case 1:
            protocol.WriteShortLoadCaseProtocol(beam.lc->GetName(), beam.member, beam.Forces(), &beam.Result(),
                                                &beam.Input(), sink);
            break;
        case 2:
            protocol.WriteGroupProtocol(*beam.uls->GetName(), beam.member, beam.Envelope(), g,
                                        beam.uls->GetEC5MPropAuto(0), sink);
            break;
        default:
            protocol.WriteShortGroupProtocol(*beam.uls->GetName(), beam.member, beam.Envelope(), g,
                                             beam.uls->GetEC5MPropAuto(0), sink);
        }
        QTextEdit* w = protocolview::ShowProtocol(edit);
        QScrollBar* bar = w->verticalScrollBar();
        // Each page scrolls a page step less 40, so neighbouring shots overlap. With a page step
        // of 500, page 2 sets 2 × 460 = 920. std::min stops at the bottom.
        bar->setValue(std::min(bar->maximum(), s.page * (bar->pageStep() - 40)));
        EXPECT_TRUE(protocolview::SaveProtocolScreen(w, ScreenPath(s.file)));
        // More than 200 characters of plain text shows the sink actually filled the control, not
        // just an empty frame.
        EXPECT_GT(edit.GetPlainText().GetLength(), 200);
    }
}

// The end of a long protocol without serviceability groups (the notices, no
// verdict), and the list of a member refused for its input values.
TEST_F(EC5ProtocolViewTest, NoServiceabilityGroupsAndRefusedInputRenderedForReview)
{
    SBeam beam;
    CEC5Protocol protocol;
    // -1 unsets both serviceability groups. The long protocol then ends with the notice that no
    // group is defined.
    beam.sys.SetSLSCharacteristicSPG(-1);
    beam.sys.SetSLSQuasiPermanentSPG(-1);
    beam.lc->SetModified();
    {
        CRichEditCtrl edit;
        ASSERT_TRUE(edit.Create(nullptr, 1232));
        CRichEditRtfSink sink(edit);
        protocol.WriteLoadCaseProtocol(beam.lc->GetName(), beam.member, beam.Forces(), &beam.Result(),
                                       &beam.Input(), sink);
        const CString plain = edit.GetPlainText();
        EXPECT_NE(plain.Find("Überlagerungsgruppe für Nachweis nicht definiert!"), -1);
        // Neither serviceability verdict may appear once no group is defined.
        EXPECT_EQ(plain.Find("Gebrauchstauglichkeitsnachweis!"), -1);
        EXPECT_EQ(plain.Find("Gebrauchstauglichkeitsnachweis nicht!"), -1);
        QTextEdit* w = protocolview::ShowProtocol(edit);
        QScrollBar* bar = w->verticalScrollBar();
        // Scrolled to the maximum so the picture shows the notices at the end.
        bar->setValue(bar->maximum());
        EXPECT_TRUE(protocolview::SaveProtocolScreen(w, ScreenPath("ec5-protocol-no-sls-end.png")));
    }
    {
        beam.section->SetA(-0.02);
        beam.sys.SetServiceClass(7);
        CEC5MProp input;
        // The input is rebuilt from the changed system for member 0, so it carries the negative
        // area and the service class.
        CEC5Completion::UpdateMPropFromSystem(input, beam.sys, 0);
        input.SetGammaM(std::numeric_limits<double>::quiet_NaN());
        CEC5MR1 result;
        // Building the calculation fills result, and the assertion relies on it. The protocol
        // below is then written for this result and this input, not the beam's own.
        CCalcEC5 calc(*beam.lc, *beam.member, *beam.Forces(), input, result);
        ASSERT_EQ(result.GetStatus(), kEC5ValuesUndefined);
        CRichEditCtrl edit;
        ASSERT_TRUE(edit.Create(nullptr, 1232));
        CRichEditRtfSink sink(edit);
        protocol.WriteLoadCaseProtocol(beam.lc->GetName(), beam.member, beam.Forces(), &result, &input, sink);
        const CString plain = edit.GetPlainText();
        for (const char* line : {"Folgende Werte sind nicht definiert:", "Querschnittsfläche ist nicht definiert",
                                 "Teilsicherheitsbeiwert ist nicht definiert", "Nutzungsklasse ist nicht definiert"})
            EXPECT_NE(plain.Find(line), -1) << line;
        QTextEdit* w = protocolview::ShowProtocol(edit);
        EXPECT_TRUE(protocolview::SaveProtocolScreen(w, ScreenPath("ec5-protocol-invalid-input.png")));
    }
}
