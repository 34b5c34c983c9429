// ÖNORM B 4100 protocols as the rich edit control shows them: every protocol
// of a set of scripted designs reads through the RTF reader, and a long and
// a short protocol are rendered for review.

#include "design/oenb4100/OENB4100Protocol.h"
#include "dialogs/ProtocolRichEdit.h"
#include "results/MemberR1.h"
#include "results/SPMember.h"
#include "tests/design/oenb4100/OENB4100ProtocolFixture.h"
#include "tests/dialogs/DialogsTestSupport.h"
#include "tests/dialogs/ProtocolViewTestSupport.h"

#include "platform/ui/RtfReader.h"

#include <QImage>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using oentest::STimberMember;

namespace
{
// One scripted design: the timber member, forces at five stations, an envelope over the same
// stations, the design input and a result that the script fills in.
struct Design
{
    std::unique_ptr<STimberMember> m;
    CMemberR1 forces;
    CSPMemberR1 envelope;
    COENB4100MProp input;
    COENB4100MR1 result;

    Design(double length, double b, double h, const char* quality, const char* name,
           const std::function<void(COENB4100MR1&, COENB4100MProp&)>& script)
    {
        m = std::make_unique<STimberMember>(length, b, h, quality, name);
        // Five samples at i·L/4 for i = 0 to 4, e.g. 0, 1.5, 3, 4.5 and 6 m for the 6 m beam;
        // forces and envelope share these positions.
        for (int i = 0; i <= 4; ++i)
        {
            forces.AddSample(new CSampleR1(length * i / 4));
            auto* s = new CSPSampleR1();
            s->SetX(length * i / 4);
            envelope.AddSample(s);
        }
        // Extremes and governing values are found over the still empty samples, before the script
        // writes the result.
        forces.FindExtremes();
        envelope.UpdateGoverning();
        // The script runs last and may also change the input, as the tie does with its area ratio.
        script(result, input);
    }
};

// Used to check that a utilisation which is no number still yields a readable protocol.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<std::unique_ptr<Design>> Designs()
{
    // Built fresh on every call; the caller owns the designs and must keep the vector alive while
    // it refers into it.
    std::vector<std::unique_ptr<Design>> d;
    // The beam 8/36: lateral-torsional buckling governs.
    d.push_back(std::make_unique<Design>(6.0, 0.08, 0.36, "S10", "Pfette P1",
                                         [](COENB4100MR1& r, COENB4100MProp&) { oentest::ScriptBeam(r); }));
    // The glulam column 12/20: buckling about z.
    d.push_back(std::make_unique<Design>(3.5, 0.12, 0.20, "BS14", "Stütze", [](COENB4100MR1& r, COENB4100MProp&) {
        r.Init();
        r.UpdateStress(0.227, 2500.0, 2500.0, 0.0, 0.0, -60.0, 0.0, 0.0, 0.0, 2, kOenCompression, 0);
        r.UpdateStability(-60.0, 0.0, 0.0, 0.697, 0.0, 60.62, 101.04, 3.0653, kOenStabilityBuckling, 0.697, 0.0,
                          0.0, 0);
        r.SetGoverning(0.697, kOenCheckBucklingZ);
    }));
    // The tie 10/20 with a net area: the net section at the end governs.
    d.push_back(std::make_unique<Design>(4.0, 0.10, 0.20, "S10", "Zugstab", [](COENB4100MR1& r, COENB4100MProp& in) {
        in.SetAreaRatio2(0.8);
        r.Init();
        r.UpdateStress(0.714, 5000.0, 5000.0, 0.0, 0.0, 100.0, 0.0, 0.0, 0.0, 0, kOenTension, 0);
        r.UpdateEndStress(0.893, 6250.0, 6250.0, 0.0, 0.0, 100.0, 0.0, 0.0, 0.0, kOenTension, 0);
        r.UpdateStartStress(0.893, 6250.0, 6250.0, 0.0, 0.0, 100.0, 0.0, 0.0, 0.0, kOenTension, 0);
        r.UpdateStability(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, kOenStabilityNotNeeded, 0.0, 0.0, 0.0, 0);
        r.SetGoverning(0.893, kOenCheckNetStress);
    }));
    // Too slender, exceeded, a utilisation that is no number and an
    // undeflected member.
    d.push_back(std::make_unique<Design>(9.0, 0.06, 0.10, "S10", "Strebe", [](COENB4100MR1& r, COENB4100MProp&) {
        r.Init();
        r.UpdateStress(kNaN, 1.0, 1.0, 0.0, 0.0, -5.0, 0.0, 0.0, 0.0, 1, kOenCompression, 0);
        r.UpdateShear(1.2, 1.0, -5.0, 2.0, 3.0, 0.0, 4, kOenShear, 0);
        r.UpdateStability(-5.0, 3.0, 0.0, 9000.0, 0.0, 150.0, 519.6, 0.0, kOenStabilitySlender, 0.0, 0.0, 0.0, 0);
        r.SetGoverning(9000.0, kOenCheckSlenderZ);
    }));
    return d;
}

// A page may be empty here; the Symbol font's sign must not show as a pound
// sign.
void ExpectReadable(const CString& rtf, const std::string& what, const char* name = nullptr)
{
    // Hands on to the shared check with this code's foreign sign, allowing an empty page.
    protocolview::ExpectReadable(rtf, what, name, {.foreignSign = u'\u00a3', .notEmpty = false});
    // The file form holds the sign as a Windows-1252 escape.
    if (rtf.Find("\xC2\xA3") != -1)
    {
        EXPECT_TRUE(RtfFileForm(QByteArray(rtf.GetString())).contains("\\'a3")) << what;
    }
}
} // namespace

class OENB4100ProtocolViewTest : public DialogsTest
{
};

TEST_F(OENB4100ProtocolViewTest, EveryProtocolReadsThroughTheRtfReader)
{
    // The case name mixes braces, a backslash and a percent sign, which RTF and format strings
    // treat specially, with a non-ASCII letter, all of which must come through intact.
    const char* const kName = "LF {1} \\ 100% \xce\xb1";
    COENB4100Protocol protocol;
    int n = 0;
    // Each design is checked in four forms: long and short load-case protocols from the forces,
    // and long and short group protocols from the envelope.
    for (const auto& d : Designs())
    {
        const std::string what = "design " + std::to_string(n++);
        IQMember* member = d->m->member.get();
        ExpectReadable(protocol.BuildLoadCaseProtocol(kName, member, &d->forces, &d->result, &d->input),
                       what + " long", kName);
        ExpectReadable(protocol.BuildShortLoadCaseProtocol(kName, member, &d->forces, &d->result, &d->input),
                       what + " short", kName);
        ExpectReadable(protocol.BuildGroupProtocol("G 1", member, &d->envelope, &d->result, &d->input),
                       what + " group long");
        ExpectReadable(protocol.BuildShortGroupProtocol("G 1", member, &d->envelope, &d->result, &d->input),
                       what + " group short");
    }
    // Statuses 1 to 8 and an out-of-range 99 on a result with no further data; each must still
    // give a readable, non-empty page.
    for (int status : {1, 2, 3, 4, 5, 6, 7, 8, 99})
    {
        COENB4100MR1 r;
        r.SetStatus(status);
        STimberMember m(5.0, 0.1, 0.2);
        COENB4100MProp input;
        CMemberR1 forces;
        const CString rtf = protocol.BuildLoadCaseProtocol("LF", m.member.get(), &forces, &r, &input);
        ExpectReadable(rtf, "status " + std::to_string(status));
        QTextDocument doc;
        ReadRtf(QByteArray(rtf.GetString()), doc);
        EXPECT_FALSE(doc.toPlainText().trimmed().isEmpty()) << status;   // never an empty page
    }
}

TEST_F(OENB4100ProtocolViewTest, KeptChecksShowTheLessOrEqualSign)
{
    auto designs = Designs();
    const Design& beam = *designs[0];
    COENB4100Protocol protocol;
    const CString rtf = protocol.BuildLoadCaseProtocol("LF", beam.m->member.get(), &beam.forces, &beam.result,
                                                       &beam.input);
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(QByteArray(rtf.GetString()), doc));
    const QString plain = doc.toPlainText();
    // The beam's two kept checks must show the less-or-equal sign, once with two spaces on each
    // side and once with one, so the spacing is part of what is expected.
    EXPECT_TRUE(plain.contains(QString::fromUtf8("0.434  \xe2\x89\xa4  1.0"))) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QString::fromUtf8("0.678 \xe2\x89\xa4 1.0"))) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\xcf\x84 = 0.04"))) << "tau in the Symbol font";
}

TEST_F(OENB4100ProtocolViewTest, LongMemberNameSurvives)
{
    // 250 characters; the five at position 100 become a backslash, braces and a %s, keeping the
    // length at 250.
    std::string name(250, 'n');
    name.replace(100, 5, "\\{}%s");
    STimberMember m(6.0, 0.08, 0.36, "S10", name.c_str());
    COENB4100MR1 r;
    oentest::ScriptBeam(r);
    COENB4100MProp input;
    CMemberR1 forces;
    // Samples every 1.5 m along the 6 m member.
    for (int i = 0; i <= 4; ++i)
        forces.AddSample(new CSampleR1(1.5 * i));
    COENB4100Protocol protocol;
    ExpectReadable(protocol.BuildLoadCaseProtocol("LF", m.member.get(), &forces, &r, &input), "long", name.c_str());
    ExpectReadable(protocol.BuildShortLoadCaseProtocol("LF", m.member.get(), &forces, &r, &input), "short",
                   name.c_str());
}

TEST_F(OENB4100ProtocolViewTest, LongAndShortProtocolRenderedForReview)
{
    auto designs = Designs();
    COENB4100Protocol protocol;
    struct Shot
    {
        int design;
        bool shortForm;
        bool end;
        const char* file;
    };
    const Shot shots[] = {
        {0, false, false, "oenb4100-protocol-long.png"},
        {0, false, true, "oenb4100-protocol-long-end.png"},
        {0, true, false, "oenb4100-protocol-short.png"},
        {1, false, true, "oenb4100-protocol-column-end.png"},
        {2, false, false, "oenb4100-protocol-tie.png"},
        {3, true, false, "oenb4100-protocol-slender-short.png"},
    };
    for (const Shot& s : shots)
    {
        const Design& d = *designs[s.design];
        CRichEditCtrl edit;
        ASSERT_TRUE(edit.Create(nullptr, 1232));
        // The sink writes the protocol straight into the control, covering the Write path beside
        // the Build path used above.
        CRichEditRtfSink sink(edit);
        if (s.shortForm)
            protocol.WriteShortLoadCaseProtocol("Eigengewicht + Schnee", d.m->member.get(), &d.forces, &d.result,
                                                &d.input, sink);
        else
            protocol.WriteLoadCaseProtocol("Eigengewicht + Schnee", d.m->member.get(), &d.forces, &d.result,
                                           &d.input, sink);
        QTextEdit* w = protocolview::ShowProtocol(edit);
        // The view is scrolled to the top, or to the bottom for the end shots, before the screen
        // is saved.
        w->verticalScrollBar()->setValue(s.end ? w->verticalScrollBar()->maximum() : 0);
        EXPECT_TRUE(protocolview::SaveProtocolScreen(w, ScreenPath(s.file)));
        // More than 200 characters of plain text shows the control really received the protocol.
        EXPECT_GT(edit.GetPlainText().GetLength(), 200);
    }
}
