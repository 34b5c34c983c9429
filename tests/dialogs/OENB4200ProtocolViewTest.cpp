// The first-order concrete protocols as the rich edit control shows them:
// every protocol of a set of scripted designs reads through the RTF reader,
// and a long and a short protocol are rendered for review.

#include "design/oenb4700/OENB4200Protocol.h"
#include "dialogs/ProtocolRichEdit.h"
#include "results/SPMember.h"
#include "tests/design/oenb4700/OENB4200ProtocolFixture.h"
#include "tests/dialogs/DialogsTestSupport.h"
#include "tests/dialogs/ProtocolViewTestSupport.h"

#include "platform/ui/RtfReader.h"

#include <QImage>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace oen47test;

namespace
{
// One scripted first-order concrete design: an owned member of length 4.0, an envelope for the
// group protocols, and top and bottom results.
struct Design
{
    std::unique_ptr<SConcreteMember> m;
    CSPMemberR1 envelope;
    COENB4200MR1 top, bottom;

    Design(const char* name, int kind, const std::function<void(Design&)>& script)
    {
        m = std::make_unique<SConcreteMember>(4.0, name, kind);
        // Three envelope samples at x = 0, 2 and 4 cover the member's length of 4.0.
        for (int i = 0; i < 3; ++i)
        {
            auto* s = new CSPSampleR1();
            s->SetX(2.0 * i);
            envelope.AddSample(s);
        }
        // Governing values are updated only after all samples are in, so every sample counts.
        envelope.UpdateGoverning();
        // The base beam results come first, and the design's script runs last and overrides them.
        ScriptBeam(top);
        ScriptBeam(bottom);
        script(*this);
    }
};

// Three designs behind unique_ptrs, so pointers taken into them stay valid while the vector grows.
std::vector<std::unique_ptr<Design>> Designs()
{
    std::vector<std::unique_ptr<Design>> d;
    // The 30/60 beam in bending, top and bottom results apart at midspan.
    d.push_back(std::make_unique<Design>("Balken B1", 8, [](Design& x) {
        // A shear of 240 on the bottom result only makes the two results print different values.
        x.bottom.GetSampleObj(1)->SetQ(240.0);
        x.top.GetSampleObj(0)->SetStateMN(kOenBendMinimumGoverns);
        x.top.GetSampleObj(2)->SetStateQ(kOenShearMinimumGoverns);
    }));
    // A column with buckling about y and z governing, and failures in the
    // tables.
    d.push_back(std::make_unique<Design>("Stütze", 8, [](Design& x) {
        x.m->InputObj().SetBucklingFactorZ(1.0);
        for (COENB4200MR1* r : {&x.top, &x.bottom})
        {
            // Buckling is scripted about both axes on both results and marked as governing.
            Buckle(r->GetBuckleYObj(), 20.0, -900.0, 5.0, 4.0, 6.0);
            Buckle(r->GetBuckleZObj(), 0.0, -900.0, 0.0, 8.0, 8.0);
            r->SetBucklingGoverning(true);
            r->GetSampleObj(1)->SetStateMN(kOenBendNoEquilibrium);
            r->GetSampleObj(2)->SetStateQ(kOenShearTooSmall);
        }
        // Only the bottom's buckling about y gets another omega and moment, so the two halves
        // differ.
        x.bottom.GetBuckleYObj().SetOmegaTot(0.2);
        x.bottom.GetBuckleYObj().SetM(30.0);
    }));
    // A solid circle with maximum reinforcement exceeded.
    d.push_back(std::make_unique<Design>("Rundstütze", 6, [](Design& x) {
        x.top.GetSampleObj(1)->SetStateMN(kOenBendMaximumExceeded);
        x.top.GetSampleObj(1)->SetStateQ(kOenShearTooSmall);
        x.bottom.GetSampleObj(0)->SetStateMN(kOenBendCompressionReinforcement);
    }));
    return d;
}

void ExpectReadable(const CString& rtf, const std::string& what, const char* name = nullptr)
{
    // Default options, so no particular sign is singled out.
    protocolview::ExpectReadable(rtf, what, name, {});
}
} // namespace

class OENB4200ProtocolViewTest : public DialogsTest
{
};

TEST_F(OENB4200ProtocolViewTest, EveryProtocolReadsThroughTheRtfReader)
{
    // Braces, a backslash, a percent sign and a non-ASCII character test the escaping in every
    // protocol.
    const char* const kName = "LF {1} \\ 100% \xce\xb1";
    int n = 0;
    for (const auto& d : Designs())
    {
        const std::string what = "design " + std::to_string(n++);
        IQMember* member = d->m->member.get();
        IQOENB4200MProp* input = d->m->Input();
        // Each protocol is built by its own utility object, so no state can carry over from one
        // build into the next.
        COENB4200Utility u1, u2, u3, u4;
        ExpectReadable(u1.BuildLoadCaseProtocol(kName, member, &d->top, input), what + " long", kName);
        ExpectReadable(u2.BuildShortLoadCaseProtocol(kName, member, &d->top, input), what + " short", kName);
        ExpectReadable(u3.BuildGroupProtocol(kName, member, &d->envelope, &d->top, &d->bottom, input),
                       what + " group long", kName);
        ExpectReadable(u4.BuildShortGroupProtocol(kName, member, &d->top, &d->bottom, input), what + " group short",
                       kName);
    }
    // Every status from 0 to 13, with buckling cleared, goes through both the long and the short
    // load-case protocol.
    for (int status = 0; status <= 13; ++status)
    {
        COENB4200MR1 r;
        r.SetStatus(status);
        NoBuckling(r);
        SConcreteMember m;
        COENB4200Utility u;
        ExpectReadable(u.BuildLoadCaseProtocol("LF", m.member.get(), &r, m.Input()),
                       "status " + std::to_string(status));
        COENB4200Utility s;
        ExpectReadable(s.BuildShortLoadCaseProtocol("LF", m.member.get(), &r, m.Input()),
                       "short status " + std::to_string(status));
    }
}

TEST_F(OENB4200ProtocolViewTest, LongMemberNameSurvives)
{
    // Characters 100 to 104 of the 250-character name become a backslash, two braces, '%' and 's',
    // so the length stays 250.
    std::string name(250, 'n');
    name.replace(100, 5, "\\{}%s");
    SConcreteMember m(4.0, name.c_str());
    COENB4200MR1 r;
    ScriptBeam(r);
    COENB4200Utility u;
    ExpectReadable(u.BuildLoadCaseProtocol("LF", m.member.get(), &r, m.Input()), "long", name.c_str());
    ExpectReadable(u.BuildShortLoadCaseProtocol("LF", m.member.get(), &r, m.Input()), "short", name.c_str());
}

TEST_F(OENB4200ProtocolViewTest, SymbolsShowAsGreekLetters)
{
    auto designs = Designs();
    const Design& column = *designs[1];
    COENB4200Utility u;
    // The builder takes a non-const result, hence the const_cast on the const design.
    const CString rtf = u.BuildLoadCaseProtocol("LF", column.m->member.get(), const_cast<COENB4200MR1*>(&column.top),
                                                column.m->Input());
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(QByteArray(rtf.GetString()), doc));
    const QString plain = doc.toPlainText();
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\xce\xbb"))) << "lambda";
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\xcf\x89"))) << "omega";
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\xe2\x89\xa5"))) << "greater or equal";
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\xce\xb5"))) << "epsilon";
}

TEST_F(OENB4200ProtocolViewTest, LongAndShortProtocolRenderedForReview)
{
    auto designs = Designs();
    struct Shot
    {
        int design;
        int kind;   // 0 long, 1 short, 2 group long, 3 group short
        bool end;
        const char* file;
    };
    const Shot shots[] = {
        {0, 0, false, "oenb4700-protocol-long.png"},
        {0, 0, true, "oenb4700-protocol-long-end.png"},
        {0, 1, false, "oenb4700-protocol-short.png"},
        {1, 0, true, "oenb4700-protocol-column-end.png"},
        {1, 1, false, "oenb4700-protocol-column-short.png"},
        {0, 3, false, "oenb4700-protocol-group-short.png"},
        {1, 2, true, "oenb4700-protocol-group-long-end.png"},
    };
    for (const Shot& s : shots)
    {
        Design& d = *designs[s.design];
        CRichEditCtrl edit;
        ASSERT_TRUE(edit.Create(nullptr, 1232));
        CRichEditRtfSink sink(edit);
        COENB4200Utility u;
        IQMember* member = d.m->member.get();
        const CString name("Eigengewicht + Schnee");
        // The kind chooses the writer, and the default branch covers kind 3.
        switch (s.kind)
        {
        case 0:
            u.WriteLoadCaseProtocol(name, member, nullptr, &d.top, d.m->Input(), sink);
            break;
        case 1:
            u.WriteShortLoadCaseProtocol(name, member, nullptr, &d.top, d.m->Input(), sink);
            break;
        case 2:
            // Only the two group writers receive the envelope; the load-case writers get null.
            u.WriteGroupProtocol(name, member, &d.envelope, &d.top, &d.bottom, d.m->Input(), sink);
            break;
        default:
            u.WriteShortGroupProtocol(name, member, &d.envelope, &d.top, &d.bottom, d.m->Input(), sink);
            break;
        }
        QTextEdit* w = protocolview::ShowProtocol(edit);
        // End shots scroll to the bottom, so the last part of the protocol is captured.
        w->verticalScrollBar()->setValue(s.end ? w->verticalScrollBar()->maximum() : 0);
        EXPECT_TRUE(protocolview::SaveProtocolScreen(w, ScreenPath(s.file)));
        // More than 200 characters shows that the protocol reached the control.
        EXPECT_GT(edit.GetPlainText().GetLength(), 200);
    }
}
