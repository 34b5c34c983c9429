// The scales dialog as the user sees it: the values in the number format of
// the dialogs, every field wide enough for its value and showing its start,
// labels tall enough for their letters, in German and English.

#include "AppTestSupport.h"

#include "app/AutoScaleDlg.h"
#include "platform/ui/TestDriver.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>

namespace
{
constexpr UINT kFields[4] = {CAutoScaleDlg::IDC_DEFORMED_SHAPE, CAutoScaleDlg::IDC_BENDING_MOMENT,
                             CAutoScaleDlg::IDC_NORMAL_FORCE, CAutoScaleDlg::IDC_SHEAR_FORCE};

QString Format15(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return QString::fromLatin1(buffer);
}

// Every label and check box of the dialog is at least as tall as a line of
// its font, so no descender is cut off.
void ExpectLettersFit(QWidget* dialog, const char* language)
{
    for (QLabel* label : dialog->findChildren<QLabel*>())
    {
        if (label->text().isEmpty())
            continue;
        const QFontMetrics fm(label->font());
        EXPECT_GE(label->height(), fm.height()) << language << ": " << label->text().toStdString();
        EXPECT_GE(label->width(), fm.horizontalAdvance(label->text())) << language << ": " << label->text().toStdString();
    }
}
}  // namespace

TEST(AutoScaleDialog, ShowsFifteenDigitValuesWhole)
{
    const struct
    {
        const char* set;
        const char* language;
    } languages[] = {{RESOURCE_SET_ENGLISH, "en"}, {RESOURCE_SET_GERMAN, "de"}};
    for (const auto& l : languages)
    {
        LoadProgramResources();
        std::string error;
        ASSERT_TRUE(LoadResourceSet(l.set, &error)) << error;
        // Factors divided by their reference lengths rarely come out short.
        CAutoScaleDlg dlg;
        dlg.m_dDeformedShape = 25.0 / 0.0123456789 / 25.0 * 1.0e-3;
        dlg.m_dBendingMoment = 50.0 / 187.654321 / 50.0;
        dlg.m_dNormalForce = -0.0000123456789012345;
        dlg.m_dShearForce = 1.0 / 3.0 * 1.0e5;
        dlg.m_bAutoScale = FALSE;
        CUiScript script;
        script.OnDialog([&](CDialogDriver& d) {
            const double values[4] = {dlg.m_dDeformedShape, dlg.m_dBendingMoment, dlg.m_dNormalForce,
                                      dlg.m_dShearForce};
            for (int i = 0; i < 4; ++i)
            {
                auto* edit = qobject_cast<QLineEdit*>(d.Control(kFields[i]));
                ASSERT_NE(edit, nullptr);
                const QString text = edit->text();
                EXPECT_EQ(text, Format15(values[i])) << l.language;
                // The whole text fits inside the field's frame, and the
                // field shows its beginning.
                const QFontMetrics fm(edit->font());
                EXPECT_LE(fm.horizontalAdvance(text) + 12, edit->width()) << l.language << " " << text.toStdString();
                if (!edit->hasFocus())
                {
                    EXPECT_EQ(edit->cursorPosition(), 0) << l.language;
                }
            }
            ExpectLettersFit(d.Control(kFields[0])->window(), l.language);
            d.GrabPng(QStringLiteral("scales-dialog-%1.png").arg(l.language));
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(script.Problems().isEmpty());
    }
    LoadProgramResources();
}
