#pragma once
// What the design-sheet tests share: reading what a page shows, and a
// fixture that registers the standard's design, works on its own copy of the
// catalogue, and builds a document with one member between a pin and a
// roller under load case "LF 1" of group "G".

#include "calc/FirstOrderAnalyses.h"
#include "database/TkDatabase.h"
#include "dialogs/DesignProfile.h"
#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "platform/ui/PropertySheet.h"
#include "tests/design/common/NoNumberText.h"
#include "tests/dialogs/DialogsTestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

#include <array>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Every text of `root` and its children that shows a value: edits, labels,
// combo boxes and rich edits, each with the control's object name.
inline QStringList ShownTexts(QWidget* root)
{
    QStringList texts;
    for (QWidget* w : root->findChildren<QWidget*>())
    {
        QString text;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            text = e->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            text = c->currentText();
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            text = t->toPlainText();
        if (!text.isEmpty())
            texts << QString::number(w->property(kControlIdProperty).toInt()) + ": " + text;
    }
    return texts;
}

// The texts of `texts` that show a number as "nan" or "inf" (with or
// without a sign), as printf writes a value that is no finite number.
inline QStringList NoNumbersShown(const QStringList& texts)
{
    QStringList found;
    for (const QString& t : texts)
        if (ShowsNoNumber(t.toStdString()))
            found << t;
    return found;
}

// The text an edit or a combo box shows; empty for any other control.
inline QString Shown(CDialogDriver& d, int id)
{
    QWidget* w = d.Control(id);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return {};
}

inline bool IsDefault(CDialogDriver& d, int id)
{
    auto* b = qobject_cast<QPushButton*>(d.Control(id));
    return b && b->isDefault();
}

inline bool IsChecked(CDialogDriver& d, int id)
{
    auto* b = qobject_cast<QAbstractButton*>(d.Control(id));
    return b && b->isChecked();
}

// A design sheet's own buttons: OK reads "Übernehmen", Cancel "Verwerfen",
// there is no Apply button, and each page of `defaults` (page, button) makes
// its button the sheet's default, also when the first one is shown again.
inline void ExpectDesignSheetButtons(CDialogDriver& d, const std::vector<std::pair<int, int>>& defaults)
{
    auto* ok = qobject_cast<QPushButton*>(d.Control(IDOK));
    auto* cancel = qobject_cast<QPushButton*>(d.Control(IDCANCEL));
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->text(), QString::fromUtf8("\xc3\x9c" "bernehmen"));
    EXPECT_EQ(cancel->text(), QString("Verwerfen"));
    EXPECT_EQ(d.Control(ID_APPLY_NOW), nullptr);
    for (const auto& [page, button] : defaults)
    {
        d.SelectTab(page);
        EXPECT_TRUE(IsDefault(d, button)) << page;
        EXPECT_FALSE(IsDefault(d, IDOK)) << page;
    }
    d.SelectTab(defaults.front().first);
    EXPECT_TRUE(IsDefault(d, defaults.front().second));
}

class DesignSheetTest : public DialogsTest
{
protected:
    // `install` registers the standard's design at set-up, `remove` takes it
    // away at tear-down.
    DesignSheetTest(void (*install)(), void (*remove)()) : m_install(install), m_remove(remove) {}

    CFirstOrderAnalyses analyses;
    std::unique_ptr<CTKDoc> doc;
    CSystem* sys = nullptr;
    CLCGroup* group = nullptr;
    CLoadCase* lc = nullptr;
    std::string catalogue;

    void SetUp() override
    {
        DialogsTest::SetUp();
        m_install();
        catalogue = CatalogueCopy();
        CTkDatabase::SetDefaultDatabasePath(catalogue.c_str());
    }
    void TearDown() override
    {
        doc.reset();
        m_remove();
        DialogsTest::TearDown();
    }

    // Profile `name` of class `profileClass` of the fixture's catalogue as a
    // section record of `kind`.
    SSectionRecord CatalogueProfile(const char* profileClass, const char* name, int kind) const
    {
        CTkDatabase db;
        db.OpenDatabase(catalogue.c_str());
        SSectionRecord r;
        EXPECT_TRUE(ReadProfileRecord(db, db.FindProfile(profileClass, name), kind, 0.0, r)) << name;
        return r;
    }

    // A new, empty document computed by the fixture's analyses.
    void NewDocument()
    {
        doc = std::make_unique<CTKDoc>();
        sys = &doc->GetSystem();
        sys->SetAnalyses(&analyses);
    }
    // `record` as a cross-section of the document's structure.
    CCrossSection* Section(const SSectionRecord& record)
    {
        bool changed = false;
        return sys->GetCrossSectionAt(FindOrAddSection(*sys, record, changed));
    }
    // Member `name` of type `type`, `length` m along x between a pin (node
    // `start`, support "A") and a roller (node `end`, support "B"), of
    // section `cs` and `material` (added to the structure here); then group
    // "G" with combination factors `psi` and its load case "LF 1". The
    // caller adds the loads and calls FinishDocument.
    CMember* AddSpan(double length, const char* start, const char* end, const char* name, CCrossSection* cs,
                     CMaterial* material, int type = 4, const std::array<double, 3>& psi = {0.7, 0.5, 0.3})
    {
        auto* n0 = new CNode(sys, static_cast<int>(sys->GetNodeCount()), start, 0.0, 0.0);
        sys->AddNode(n0);
        auto* n1 = new CNode(sys, static_cast<int>(sys->GetNodeCount()), end, length, 0.0);
        sys->AddNode(n1);
        sys->AddMaterial(material);
        auto* member = new CMember(sys, static_cast<int>(sys->GetMemberCount()), name, n0, n1, cs, cs, material,
                                   type, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0);
        sys->AddMember(member);
        sys->AddSupport(new CSupport(sys, static_cast<int>(sys->GetSupportCount()), "A", n0, 1, 1, 0, 0, 0, 0, 0));
        sys->AddSupport(new CSupport(sys, static_cast<int>(sys->GetSupportCount()), "B", n1, 0, 1, 0, 0, 0, 0, 0));
        group = sys->AddLCGroup(new CLCGroup(sys, "G", 0, 0, 0, psi[0], psi[1], psi[2]));
        lc = new CLoadCase(sys, group, "LF 1", 1.0, false, false);
        group->AddLoadCase(lc);
        return member;
    }
    // Drops what the structure does not use and starts the undo history.
    void FinishDocument()
    {
        DeleteUnusedMaterialsAndSections(*sys, {});
        doc->ResetUndo();
    }

    // The dialog as shown, on a white 1280 x 800 canvas, saved as screen
    // `file` for review.
    static bool SaveSheetScreen(CDialogDriver& d, const QString& file)
    {
        QImage canvas(1280, 800, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, d.Dialog().GetWidget()->grab());
        painter.end();
        return canvas.save(ScreenPath(file));
    }
    // Each page whose name in `names` is not null, shown and saved as screen
    // "<name>-<suffix>.png".
    static void SaveSheetPages(CDialogDriver& d, const std::vector<const char*>& names, const QString& suffix)
    {
        for (int page = 0; page < static_cast<int>(names.size()); ++page)
        {
            if (!names[page])
                continue;
            d.SelectTab(page);
            EXPECT_TRUE(SaveSheetScreen(d, QString("%1-%2.png").arg(names[page], suffix))) << names[page];
        }
    }
    // Each of the first `pages` pages of a `Sheet` as the sheet opens on it,
    // for the fixture's load case: it shows texts, none of them a value that
    // is no number (`what` names the case). Leaving a page whose field must
    // be filled asks for a number; nothing else may come up.
    template <class Sheet> void ExpectNoNumberShownOnEveryPage(const char* what, UINT pages = 3)
    {
        for (UINT page = 0; page < pages; ++page)
        {
            Sheet sheet("S1", nullptr, page);
            sheet.SetLoadCase(lc, MemberIndex(), doc.get());
            CUiScript script;
            script.OnDialog([&](CDialogDriver& d) {
                const QStringList texts = ShownTexts(d.Dialog().GetWidget());
                EXPECT_FALSE(texts.isEmpty());
                const QStringList shown = NoNumbersShown(texts);
                EXPECT_TRUE(shown.isEmpty())
                    << what << " page " << page << ": " << shown.join(" | ").toStdString();
                d.Click(IDCANCEL);
            });
            sheet.DoModalIfResults();
            for (const QString& problem : script.Problems())
                EXPECT_TRUE(problem.contains("Please enter a number"))
                    << what << " page " << page << ": " << problem.toStdString();
        }
    }
    // Each page of `pages` as a `Sheet` opens on it, for the fixture's load
    // case, saved as screen "<name>-<page>-<lang>.png".
    template <class Sheet>
    void SaveSheetOpenedOn(std::initializer_list<UINT> pages, const QString& name, const QString& lang)
    {
        for (UINT page : pages)
        {
            Sheet sheet("S1", nullptr, page);
            sheet.SetLoadCase(lc, MemberIndex(), doc.get());
            CUiScript script;
            script.OnDialog([&](CDialogDriver& d) {
                EXPECT_TRUE(SaveSheetScreen(d, QString("%1-%2-%3.png").arg(name).arg(page).arg(lang)));
                d.Click(IDCANCEL);
            });
            sheet.DoModalIfResults();
        }
    }
    // The protocol saved at `path` is an RTF document.
    static void ExpectRtfFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.rfind("{\\rtf", 0), 0u) << path;
    }

    int MemberIndex() const { return static_cast<int>(sys->GetMemberCount()) - 1; }
    CMember* Member() const { return sys->GetMemberAt(MemberIndex()); }
    CString ProfileName() const { return Member()->GetStartCrossSection()->GetProfileName(); }

private:
    void (*m_install)();
    void (*m_remove)();
};
