// Every dialog template of every language set, laid out as the program lays
// it out (dialog units to pixels, the dialog font), with each text measured
// against the room its control gives it: a static text's wrapped lines must
// fit its box, a button's, check box's or radio button's label its contents
// area, a group box's caption its top edge, and an edit field must be high
// enough for a line of its text; no other control shown with a text may cover
// it. Each dialog is also drawn on a 1280 x 800 picture
// (screens/dialogs/<set>-<id>.png) for review by eye.

#include "platform/core/StringTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
std::string ResourceRoot()
{
    return (std::filesystem::path(TRABECON_SOURCE_DIR) / "resources").string();
}

// Ids of the dialog templates of a language set, ascending.
std::vector<UINT> TemplateIds(const std::string& set)
{
    const std::filesystem::path folder = std::filesystem::path(ResourceRoot()) / set / "dialogs";
    std::vector<UINT> ids;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".dlg")
            ids.push_back(static_cast<UINT>(std::stoul(entry.path().stem().string())));
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A character that a CJK font draws a full em wide.
bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Width of a line of text in `font`. Characters the font lacks come from a
// fallback font on the desktop; for the wide (CJK) ones that is a full em, so
// the width does not hang on which fallback this machine has installed.
double TextWidth(const QFont& font, const QString& text)
{
    const QFontMetricsF fm(font);
    const double em = font.pixelSize() > 0 ? font.pixelSize() : fm.height();
    double width = 0;
    QString run;
    for (const char32_t c : text.toUcs4())
    {
        if (IsWide(c) && !fm.inFontUcs4(c))
        {
            width += fm.horizontalAdvance(run) + em;
            run.clear();
        }
        else
            run += QString::fromUcs4(&c, 1);
    }
    return width + fm.horizontalAdvance(run);
}

// The text as shown where '&' marks a mnemonic ("&&" shows one '&').
QString WithoutMnemonic(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        else if (text[i] == u'&')
            continue;
        shown += text[i];
    }
    return shown;
}

// Lines of `text` wrapped to `width` at the line-break opportunities of the
// Unicode rules, as a word-wrapping label breaks them; a part between two
// opportunities wider than `width` stays whole on its line.
QStringList WrapLines(const QFont& font, const QString& text, double width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n'))
    {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, paragraph);
        QString line;
        qsizetype from = 0;
        while (finder.toNextBoundary() != -1)
        {
            const qsizetype to = finder.position();
            const QString piece = paragraph.mid(from, to - from);
            from = to;
            const QString joined = line + piece;
            if (line.isEmpty() || TextWidth(font, joined.trimmed()) <= width)
                line = joined;
            else
            {
                lines << line.trimmed();
                line = piece;
            }
        }
        lines << line.trimmed();
    }
    return lines;
}

double WidestLine(const QFont& font, const QStringList& lines)
{
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, TextWidth(font, line));
    return widest;
}

// A control's text as laid out: whether it fits, and where it is drawn.
struct SLaidOutText
{
    QString misfit; // what does not fit; empty when it fits
    QRectF drawn;   // where the text is drawn, in the dialog; empty without text
};

SLaidOutText LayOut(QWidget* w)
{
    SLaidOutText out;
    const QFont font = w->font();
    const QFontMetricsF fm(font);
    const auto check = [&](const QString& text, double needW, double haveW, double needH, double haveH)
    {
        if (needW <= haveW && needH <= haveH)
            return;
        out.misfit = QStringLiteral("id %1 \"%2\": needs %3 x %4 px, has %5 x %6")
                         .arg(w->property(kControlIdProperty).toInt())
                         .arg(text)
                         .arg(std::ceil(needW))
                         .arg(std::ceil(needH))
                         .arg(haveW)
                         .arg(haveH);
    };
    if (auto* label = qobject_cast<QLabel*>(w))
    {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return out;
        // A label shows its mnemonic only when it has a partner to focus.
        const QString shown = label->buddy() ? WithoutMnemonic(label->text()) : label->text();
        const QRect room = label->contentsRect();
        const QStringList lines =
            label->wordWrap() ? WrapLines(font, shown, room.width()) : shown.split(u'\n');
        const double width = WidestLine(font, lines), height = lines.size() * fm.lineSpacing();
        check(shown, width, room.width(), height, room.height());
        const double x = label->alignment() & Qt::AlignRight     ? room.right() + 1 - width
                         : label->alignment() & Qt::AlignHCenter ? room.left() + (room.width() - width) / 2
                                                                 : room.left();
        out.drawn = QRectF(x, room.top(), width, height).translated(label->pos());
        return out;
    }
    if (auto* group = qobject_cast<QGroupBox*>(w))
    {
        if (group->title().isEmpty())
            return out;
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.text = group->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
        // The caption starts at the label's left and needs the same edge on its right.
        const QString shown = WithoutMnemonic(group->title());
        check(shown, TextWidth(font, shown), group->width() - 2 * label.left(), 0, 0);
        return out;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w))
    {
        if (button->text().isEmpty())
            return out;
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        const bool push = qobject_cast<QPushButton*>(button) != nullptr;
        const QStyle::SubElement contents = push ? QStyle::SE_PushButtonContents
                                            : qobject_cast<QRadioButton*>(button)
                                                ? QStyle::SE_RadioButtonContents
                                                : QStyle::SE_CheckBoxContents;
        const QRect room = button->style()->subElementRect(contents, &opt, button);
        const QStringList lines = WithoutMnemonic(button->text()).split(u'\n');
        const double width = WidestLine(font, lines), height = lines.size() * fm.height();
        check(lines.join(u' '), width, room.width(), height, button->height());
        const double x = push ? room.left() + (room.width() - width) / 2 : room.left();
        out.drawn = QRectF(x, (button->height() - height) / 2, width, height).translated(button->pos());
        return out;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w))
    {
        // The field clips its text to the inside of its frame.
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        opt.state |= QStyle::State_Sunken;
        const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
        check(QStringLiteral("(a line of text)"), 0, room.width(), QFontMetrics(font).height(),
              room.height());
    }
    return out;
}

// Where a control covers what lies below it: a transparent label or check
// box only with its text (and indicator), a group box not at all.
QRectF Cover(QWidget* w, const SLaidOutText& text)
{
    if (qobject_cast<QGroupBox*>(w))
        return {};
    if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull())
        return text.drawn;
    if (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w) && !text.drawn.isEmpty())
        return QRectF(w->x(), w->y(), text.drawn.right() - w->x(), w->height());
    return QRectF(w->geometry());
}

// The dialog drawn on a 1280 x 800 picture below a bar with its caption
// (lightly compressed: hundreds of them are written per run).
bool SavePicture(QWidget* dialog, const QString& path)
{
    QImage image(1280, 800, QImage::Format_RGB32);
    image.fill(QColor(0x70, 0x80, 0x90));
    QPainter p(&image);
    const QPoint at(20, 40);
    p.fillRect(QRect(at.x(), at.y() - 22, dialog->width(), 22), QColor(0x30, 0x50, 0x90));
    p.setPen(Qt::white);
    p.setFont(dialog->font());
    p.drawText(QRect(at.x() + 6, at.y() - 22, dialog->width() - 12, 22), Qt::AlignVCenter,
               dialog->windowTitle());
    dialog->render(&p, at);
    p.end();
    return image.save(path, "PNG", 80);
}

// Builds a dialog from its template without showing it.
class CLaidOutDialog : public CDialog
{
public:
    using CDialog::CDialog;
    bool Build() { return CreateWindowFromTemplate(); }
};

// Everything that does not fit in a dialog built from its template.
QStringList Misfits(QWidget* window)
{
    QStringList misfits;
    std::vector<std::pair<QWidget*, SLaidOutText>> controls;
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        w->ensurePolished();
        controls.emplace_back(w, LayOut(w));
        if (!controls.back().second.misfit.isEmpty())
            misfits << controls.back().second.misfit;
    }
    // No other control shown with it covers a text.
    for (const auto& [w, text] : controls)
    {
        if (text.drawn.isEmpty() || w->isHidden())
            continue;
        for (const auto& [other, otherText] : controls)
        {
            if (other == w || other->isHidden())
                continue;
            const QRectF overlap = text.drawn.intersected(Cover(other, otherText));
            if (overlap.width() > 0.5 && overlap.height() > 0.5)
                misfits << QStringLiteral("id %1 \"%2\" is covered by id %3")
                               .arg(w->property(kControlIdProperty).toInt())
                               .arg(qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                             : qobject_cast<QAbstractButton*>(w)->text())
                               .arg(other->property(kControlIdProperty).toInt());
        }
    }
    return misfits;
}
} // namespace

class DialogTemplateFit : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        setenv("TRABECON_RESOURCE_DIR", ResourceRoot().c_str(), 1);
        std::string error;
        ASSERT_TRUE(LoadResourceSet(GetParam(), &error)) << error;
    }
};

TEST_P(DialogTemplateFit, EveryTextFitsItsControl)
{
    const std::string set = GetParam();
    const std::vector<UINT> ids = TemplateIds(set);
    EXPECT_FALSE(ids.empty());
    QDir().mkpath(QStringLiteral("screens/dialogs"));
    for (UINT id : ids)
    {
        CLaidOutDialog dlg(id);
        ASSERT_TRUE(dlg.Build()) << dlg.GetCreateError().toStdString();
        QWidget* window = dlg.GetWidget();
        window->ensurePolished();
        EXPECT_EQ(window->font().family(), DialogFont().family());
        const QStringList misfits = Misfits(window);
        EXPECT_TRUE(misfits.isEmpty()) << set << " dialog " << id << ":\n"
                                       << misfits.join(u'\n').toStdString();
        EXPECT_TRUE(SavePicture(
            window, QStringLiteral("screens/dialogs/%1-%2.png").arg(QString::fromStdString(set)).arg(id)));
    }
}

INSTANTIATE_TEST_SUITE_P(AllSets, DialogTemplateFit,
                         ::testing::Values(RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH, RESOURCE_SET_CHINESE),
                         [](const ::testing::TestParamInfo<const char*>& info)
                         { return std::string(info.param); });
