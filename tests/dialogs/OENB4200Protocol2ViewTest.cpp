// The concrete protocols (ÖNORM B 4700) on second-order results as the rich
// edit control shows them: every protocol of a set of scripted designs reads
// through the RTF reader, and a long and a short protocol are rendered for
// review.

#include "design/oenb4700/OENB4200Protocol2.h"
#include "dialogs/ProtocolRichEdit.h"
#include "tests/design/oenb4700/OENB4200Protocol2Fixture.h"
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

using namespace oen2test;

namespace
{
// One scripted concrete design: a member it owns and two second-order results, top and bottom,
// which the group protocols take as a pair.
struct SDesign
{
    std::unique_ptr<SConcreteMember> m;
    COENB4200MR2 top, bottom;

    // Both results get the same base script first, and the design's own script runs last so that
    // its changes override the base.
    SDesign(const char* name, int kind, const std::function<void(SDesign&)>& script)
        : m(std::make_unique<SConcreteMember>(name, kind))
    {
        Script(top, 5);
        Script(bottom, 5);
        script(*this);
    }
};

// Each design sits behind a unique_ptr, so pointers taken to its member, results and input stay
// valid while the vector grows.
std::vector<std::unique_ptr<SDesign>> Designs()
{
    std::vector<std::unique_ptr<SDesign>> d;
    // The beam of the load-case check.
    d.push_back(std::make_unique<SDesign>("Unterzug U1", 8, [](SDesign&) {}));
    // A column with its buckling design about z; top and bottom differ.
    d.push_back(std::make_unique<SDesign>("Stütze", 8, [](SDesign& s) {
        // A buckling factor about z and the different values 0.25 and 0.31 make the top and bottom
        // results differ.
        s.m->Input().SetBucklingFactorZ(2.0);
        ScriptBuckle(s.top, 0.25);
        ScriptBuckle(s.bottom, 0.31);
        s.bottom.GetBuckleObj().SetN(-900.0);
        s.bottom.GetSampleObj(2)->SetM(-120.0);
        // The top result's samples get different states, so the protocol prints the
        // minimum-governs and compression-reinforcement cases.
        s.top.GetSampleObj(1)->SetStateMN(kOenBendMinimumGoverns);
        s.top.GetSampleObj(3)->SetStateQ(kOenShearMinimumGoverns);
        s.top.GetSampleObj(4)->SetStateMN(kOenBendCompressionReinforcement);
    }));
    // Failures: no equilibrium, maximum exceeded, section too small.
    d.push_back(std::make_unique<SDesign>("Riegel", 8, [](SDesign& s) {
        // Both results get the same failure states, so each half of a group protocol shows them.
        for (COENB4200MR2* r : {&s.top, &s.bottom})
        {
            r->GetSampleObj(0)->SetStateMN(kOenBendNoEquilibrium);
            r->GetSampleObj(1)->SetStateMN(kOenBendMaximumExceeded);
            r->GetSampleObj(2)->SetStateQ(kOenShearTooSmall);
        }
    }));
    // A solid circle and a T section.
    d.push_back(std::make_unique<SDesign>("Rundstütze", 6, [](SDesign& s) {
        s.m->Input().SetBucklingFactorZ(1.0);
        ScriptBuckle(s.top, 0.2);
        ScriptBuckle(s.bottom, 0.2);
    }));
    d.push_back(std::make_unique<SDesign>("Plattenbalken", 2, [](SDesign&) {}));
    return d;
}

// The Symbol font's sign must not show as a superscript three.
void ExpectReadable(const CString& rtf, const std::string& what, const char* name = nullptr)
{
    protocolview::ExpectReadable(rtf, what, name, {.foreignSign = u'\u00b3'});
}
} // namespace

class OENB4200Protocol2ViewTest : public DialogsTest
{
};

TEST_F(OENB4200Protocol2ViewTest, EveryProtocolReadsThroughTheRtfReader)
{
    // The name mixes braces, a backslash, a percent sign, a printf specifier and a non-ASCII
    // character, all of which RTF or formatting treats specially, and each check receives it as
    // the name to expect.
    const char* const kName = "LF {1} \\ 100% %s \xce\xb1";
    int n = 0;
    for (const auto& d : Designs())
    {
        const std::string what = "design " + std::to_string(n++);
        IQMember* member = d->m->member;
        COENB4200UtilityR2 utility;
        // Each design is built four ways: long and short load-case protocols from the top result,
        // and long and short group protocols from both results.
        ExpectReadable(utility.BuildLoadCaseProtocol(kName, member, &d->top, &d->m->Input()), what + " long", kName);
        ExpectReadable(utility.BuildShortLoadCaseProtocol(kName, member, &d->top, &d->m->Input()), what + " short",
                       kName);
        ExpectReadable(utility.BuildGroupProtocol(kName, member, nullptr, &d->top, &d->bottom, &d->m->Input()),
                       what + " group long", kName);
        ExpectReadable(utility.BuildShortGroupProtocol(kName, member, &d->top, &d->bottom, &d->m->Input()),
                       what + " group short", kName);
    }
    // Each status code is scripted into a fresh result over a fresh member, and the short group
    // protocol uses that one result as both top and bottom.
    for (int status : {1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 99})
    {
        SConcreteMember m;
        COENB4200MR2 r;
        Script(r, 2, status);
        COENB4200UtilityR2 utility;
        ExpectReadable(utility.BuildLoadCaseProtocol("LF", m.member, &r, &m.Input()), "status " + std::to_string(status));
        ExpectReadable(utility.BuildShortGroupProtocol("G", m.member, &r, &r, &m.Input()),
                       "group status " + std::to_string(status));
    }
}

TEST_F(OENB4200Protocol2ViewTest, SymbolsShowAsGreekLetters)
{
    auto designs = Designs();
    // Design 1 is the column, the one with buckling and differing halves.
    SDesign& column = *designs[1];
    COENB4200UtilityR2 utility;
    const CString rtf =
        utility.BuildGroupProtocol("G", column.m->member, nullptr, &column.top, &column.bottom, &column.m->Input());
    QTextDocument doc;
    // The RTF must parse before the symbol checks run on its plain text.
    ASSERT_TRUE(ReadRtf(QByteArray(rtf.GetString()), doc));
    const QString plain = doc.toPlainText();
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\xcf\x89tot,z"))) << "omega";
    EXPECT_TRUE(plain.contains(QString::fromUtf8("(h\xe2\x89\xa5" "10)"))) << "greater or equal";
    EXPECT_TRUE(plain.contains(QString::fromUtf8("\xce\xb5So"))) << "epsilon";
    EXPECT_TRUE(plain.contains(QString::fromUtf8("Bewehrungswert und Imperfektionen - Unten")));
}

TEST_F(OENB4200Protocol2ViewTest, LongAndShortProtocolRenderedForReview)
{
    auto designs = Designs();
    struct Shot
    {
        int design;
        bool group;
        bool shortForm;
        bool end;
        const char* file;
    };
    const Shot shots[] = {
        {0, false, false, false, "oenb4700-protocol2-long.png"},
        {1, true, false, true, "oenb4700-protocol2-group-long-end.png"},
        {1, false, true, false, "oenb4700-protocol2-short.png"},
        {2, true, true, false, "oenb4700-protocol2-group-short-failures.png"},
    };
    for (const Shot& s : shots)
    {
        SDesign& d = *designs[static_cast<size_t>(s.design)];
        CRichEditCtrl edit;
        ASSERT_TRUE(edit.Create(nullptr, 1232));
        CRichEditRtfSink sink(edit);
        COENB4200UtilityR2 utility;
        IQMember* member = d.m->member;
        // The two flags choose one of four writers.
        if (s.group && s.shortForm)
            utility.WriteShortGroupProtocol("Gruppe 1", member, nullptr, &d.top, &d.bottom, &d.m->Input(), sink);
        else if (s.group)
            utility.WriteGroupProtocol("Gruppe 1", member, nullptr, &d.top, &d.bottom, &d.m->Input(), sink);
        else if (s.shortForm)
            utility.WriteShortLoadCaseProtocol("Eigengewicht + Nutzlast", member, nullptr, &d.top, &d.m->Input(),
                                               sink);
        else
            utility.WriteLoadCaseProtocol("Eigengewicht + Nutzlast", member, nullptr, &d.top, &d.m->Input(), sink);
        QTextEdit* w = protocolview::ShowProtocol(edit);
        // End shots scroll to the bottom, so the last part of the protocol is captured.
        w->verticalScrollBar()->setValue(s.end ? w->verticalScrollBar()->maximum() : 0);
        EXPECT_TRUE(protocolview::SaveProtocolScreen(w, ScreenPath(s.file)));
        // More than 200 characters shows that the writer filled the control.
        EXPECT_GT(edit.GetPlainText().GetLength(), 200);
    }
}
