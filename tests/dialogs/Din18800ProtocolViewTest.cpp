// DIN 18800 protocols as the rich edit control shows them: every protocol
// of a set of designs reads through the RTF reader, and one long and one
// short protocol are rendered for review.

#include "design/din18800/CalcDin18800.h"
#include "design/din18800/Din18800Protocol.h"
#include "dialogs/ProtocolRichEdit.h"
#include "results/SPMember.h"
#include "tests/design/din18800/DinFixture.h"
#include "tests/dialogs/DialogsTestSupport.h"
#include "tests/dialogs/ProtocolViewTestSupport.h"

#include "platform/ui/RtfReader.h"

#include <QImage>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextDocument>

#include <cmath>
#include <functional>
#include <vector>

using dintest::SMember;
using dintest::SState;

namespace
{
// Builds six member designs with sampled section forces, checks that four protocol forms of each
// read through the RTF reader, and saves screenshots of chosen protocols written into a rich edit
// control. Design owns a member, its forces, an envelope, the input and the result. Its
// constructor fills the forces from a function of x and runs the calculation into the result. The
// tests then pass pointers to these fields to CDin18800Protocol. Each test calls Designs() once,
// and the returned vector owns every Design.
struct Design
{
    std::unique_ptr<SMember> m;
    CMemberR1 forces;
    CSPMemberR1 envelope;
    CDin18800MProp input;
    CDin18800MR1 result;

    Design(const char* klasse, const char* name, double length, const std::function<SState(double)>& at)
    {
        m = std::make_unique<SMember>(klasse, name, length);
        dintest::FillForces(forces, length, 20, at);
        // The envelope gets 21 samples at x = length·i/20 with both ends included; for the 5 m
        // designs that is a step of 0.25 m.
        for (int i = 0; i <= 20; ++i)
        {
            auto* s = new CSPSampleR1();
            s->SetX(length * i / 20);
            envelope.AddSample(s);
        }
        // Called after every sample is added, so the governing values come from the full set.
        envelope.UpdateGoverning();
        dintest::UniformLoadInput(input, 0.34, 0.49);
        input.SetValueR(0.85);
        // The calculation object is not used after this line, so the result must already be
        // written while it is constructed; the review test asserts kDinDesigned for the short
        // beam-column on this basis.
        CCalcDin18800 calc(m->member.get(), &forces, &input, &result);
    }
};

std::vector<std::unique_ptr<Design>> Designs()
{
    std::vector<std::unique_ptr<Design>> d;
    const double L = 5.0, q = 14.0;
    // A beam, a beam-column, a column, a tie, an angle strut.
    d.push_back(std::make_unique<Design>("IPE", " 240", L, [=](double x) {
        // Simple-span shapes under q: the second value runs from 35 at x = 0 to -35 at x = 5, and
        // the third peaks at 14·2.5·2.5/2 = 43.75 at midspan.
        return SState{0.0, q * (L / 2 - x), q * x * (L - x) / 2, 0.01 * std::sin(M_PI * x / L)};
    }));
    d.push_back(std::make_unique<Design>("IPE", " 240", L, [=](double x) {
        return SState{-150.0, q * (L / 2 - x), q * x * (L - x) / 2, 0.005 * std::sin(M_PI * x / L)};
    }));
    d.push_back(std::make_unique<Design>("HE-B", " 200", 4.0, [](double) { return SState{-1000.0, 0.0, 0.0, 0.0}; }));
    d.push_back(std::make_unique<Design>("IPE", " 240", L, [](double) { return SState{200.0, 0.0, 0.0, 0.0}; }));
    d.push_back(std::make_unique<Design>("L gleichschenklig", "100x10", 2.0,
                                         [](double) { return SState{-100.0, 0.0, 0.0, 0.0}; }));
    // A short beam-column whose shear uses up its plastic moment.
    d.push_back(std::make_unique<Design>("IPE", " 200", 0.4, [](double x) {
        // With l = 0.4 and q = 2645, the second value at the ends is 2645·0.2 = 529, and the third
        // at midspan is 2645·0.2·0.2/2 = 52.9.
        const double l = 0.4, q = 2645.0;
        return SState{-62.0, q * (l / 2 - x), q * x * (l - x) / 2, 0.0};
    }));
    return d;
}

class Din18800ProtocolViewTest : public DialogsTest
{
protected:
    // `name` (a load-case name with RTF's own characters) must show as it is;
    // nothing of the markup may show as text.
    static void ExpectReadable(const CString& rtf, const std::string& what, const char* name = nullptr)
    {
        protocolview::ExpectReadable(rtf, what, name, {.notEmpty = false, .sevenBitFile = false});
    }
};
} // namespace

TEST_F(Din18800ProtocolViewTest, EveryProtocolReadsThroughTheRtfReader)
{
    // Braces and a backslash are RTF's control characters, and the two trailing bytes form one
    // non-ASCII UTF-8 character, so escaping and encoding are both exercised.
    const char* const kName = "LF {1} \\ \xce\xb1";
    CDin18800Protocol protocol;
    int n = 0;
    for (const auto& d : Designs())
    {
        const std::string what = "design " + std::to_string(n++);
        IQMember* member = d->m->member.get();
        // Only the long load-case protocol must show kName; an unloaded result's protocol is not
        // required to, and nullptr skips that check.
        ExpectReadable(protocol.BuildLoadCaseProtocol(kName, member, &d->forces, &d->result, &d->input),
                       what + " long", d->result.IsUnloaded() ? nullptr : kName);
        ExpectReadable(protocol.BuildShortLoadCaseProtocol("LF 1", member, &d->result, &d->input, &d->forces),
                       what + " short");
        ExpectReadable(protocol.BuildGroupProtocol("G 1", member, &d->envelope, &d->result, &d->input),
                       what + " group long");
        ExpectReadable(protocol.BuildShortGroupProtocol("G 1", member, &d->result, &d->input, &d->envelope),
                       what + " group short");
    }
    // A bare result with only its status set, an empty force set and default input must still give
    // a readable long protocol for each of these statuses.
    for (int status : {1, 2, 3, 4, 8, 9, 10, 11, 12, 13})
    {
        CDin18800MR1 r;
        r.SetStatus(status);
        SMember m("IPE", " 240", 5.0);
        CDin18800MProp input;
        CMemberR1 forces;
        ExpectReadable(protocol.BuildLoadCaseProtocol("LF", m.member.get(), &forces, &r, &input),
                       "status " + std::to_string(status));
    }
}

TEST_F(Din18800ProtocolViewTest, LongAndShortProtocolRenderedForReview)
{
    auto designs = Designs();
    // designs[1] is the beam-column: an axial value of -150 together with the beam's bending.
    const Design& beamColumn = *designs[1];
    CDin18800Protocol protocol;
    for (bool shortForm : {false, true})
    {
        CRichEditCtrl edit;
        ASSERT_TRUE(edit.Create(nullptr, 1232));
        CRichEditRtfSink sink(edit);
        if (shortForm)
            protocol.WriteShortLoadCaseProtocol("Eigengewicht + Wind", beamColumn.m->member.get(), &beamColumn.result,
                                                &beamColumn.input, &beamColumn.forces, sink);
        else
            protocol.WriteLoadCaseProtocol("Eigengewicht + Wind", beamColumn.m->member.get(), &beamColumn.forces,
                                           &beamColumn.result, &beamColumn.input, sink);
        QTextEdit* w = protocolview::ShowProtocol(edit);
        for (bool end : {false, true})
        {
            // The short form is saved once, at the top; only the long form gets a second shot
            // scrolled to its end.
            if (end && shortForm)
                break;
            w->verticalScrollBar()->setValue(end ? w->verticalScrollBar()->maximum() : 0);
            const char* file = shortForm ? "din18800-protocol-short.png"
                               : end     ? "din18800-protocol-long-end.png"
                                         : "din18800-protocol-long.png";
            EXPECT_TRUE(protocolview::SaveProtocolScreen(w, ScreenPath(file)));
        }
        // Checked for both forms after the screenshots: the control must hold more than 200
        // characters of plain text.
        EXPECT_GT(edit.GetPlainText().GetLength(), 200);
    }
    // The column and the angle strut: their stability sections at the end.
    for (int i : {2, 4})
    {
        const Design& d = *designs[i];
        CRichEditCtrl edit;
        ASSERT_TRUE(edit.Create(nullptr, 1232));
        CRichEditRtfSink sink(edit);
        protocol.WriteLoadCaseProtocol("LF 1", d.m->member.get(), &d.forces, &d.result, &d.input, sink);
        QTextEdit* w = protocolview::ShowProtocol(edit);
        w->verticalScrollBar()->setValue(w->verticalScrollBar()->maximum());
        const char* file = i == 2 ? "din18800-protocol-column-end.png" : "din18800-protocol-angle-end.png";
        EXPECT_TRUE(protocolview::SaveProtocolScreen(w, ScreenPath(file)));
    }
    // The flexural-buckling check of the member whose shear used up its
    // plastic moment: the reason in place of a ratio.
    {
        const Design& d = *designs[5];
        // Asserted first, so the screenshot shows the check of a designed member and not a status
        // message.
        ASSERT_EQ(d.result.GetStatus(), kDinDesigned);
        CRichEditCtrl edit;
        ASSERT_TRUE(edit.Create(nullptr, 1232));
        CRichEditRtfSink sink(edit);
        protocol.WriteLoadCaseProtocol("LF 1", d.m->member.get(), &d.forces, &d.result, &d.input, sink);
        QTextEdit* w = protocolview::ShowProtocol(edit);
        // The check's title at the top of the view.
        ASSERT_TRUE(w->find(QString::fromUtf8("Einachsige Biegung mit Normalkraft")));
        QTextCursor cursor = w->textCursor();
        cursor.clearSelection();
        // find leaves the match selected; setting back a cursor without selection keeps the
        // highlight out of the shot.
        w->setTextCursor(cursor);
        QScrollBar* bar = w->verticalScrollBar();
        // cursorRect is relative to the viewport, so adding its top to the scroll value brings the
        // found line to the top, and the -40 leaves it 40 pixels below.
        bar->setValue(bar->value() + w->cursorRect().top() - 40);
        EXPECT_TRUE(w->toPlainText().contains(QString::fromUtf8("durch die Querkraft aufgezehrt!")));
        EXPECT_TRUE(protocolview::SaveProtocolScreen(w, ScreenPath("din18800-protocol-shear-used-up.png")));
    }
}
