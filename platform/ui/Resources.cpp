/*
 * Turns numeric ids into Qt pixmaps, icons and cursors by building file paths under the loaded
 * resource set, and turns names into shared scalable icons under the resource folder. ResourcePath
 * is the shared first step: it returns an empty path plus a reason, and each caller maps that to
 * its own empty result. Icons fall back from the set's PNG to the shared SVG with the same number.
 */
#include "platform/ui/Resources.h"

#include "platform/core/StringTable.h"

#include <QFile>
#include <QTextStream>

namespace
{
// The file's existence is checked here, so callers only test for an empty path. `error` is written
// only on failure, and only when it is non-null.
QString ResourcePath(const char* folder, UINT id, QString* error)
{
    const std::string set = GetResourceSetFolder();
    if (set.empty())
    {
        if (error)
            *error = QStringLiteral("no resource set loaded");
        return QString();
    }
    const QString path = QString::fromStdString(set) + u'/' + QLatin1String(folder) + u'/' + QString::number(id) + QStringLiteral(".png");
    if (!QFile::exists(path))
    {
        if (error)
            *error = QStringLiteral("missing %1").arg(path);
        return QString();
    }
    return path;
}
} // namespace

QPixmap LoadResourceBitmap(UINT id, QString* error)
{
    const QString path = ResourcePath("bitmaps", id, error);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QIcon LoadResourceIcon(UINT id, QString* error)
{
    // The set's reason reaches the caller only if the shared fallback is also null. The fallback's
    // own reason is dropped.
    QString missing;
    const QString path = ResourcePath("icons", id, &missing);
    if (!path.isEmpty())
        return QIcon(path);
    QIcon shared = LoadSharedIcon(QString::number(id));
    if (shared.isNull() && error)
        *error = missing;
    return shared;
}

QIcon LoadSharedIcon(const QString& name, QString* error)
{
    const std::string base = GetResourceFolder();
    const QString path = QString::fromStdString(base) + QStringLiteral("/icons/") + name + QStringLiteral(".svg");
    if (base.empty() || !QFile::exists(path))
    {
        if (error)
            *error = QStringLiteral("missing %1").arg(path);
        return QIcon();
    }
    return QIcon(path);
}

QIcon LoadProgramIcon()
{
    return LoadSharedIcon(QStringLiteral("trabecon"));
}

QCursor LoadResourceCursor(UINT id, QString* error)
{
    const QString path = ResourcePath("cursors", id, error);
    if (path.isEmpty())
        return QCursor(Qt::ArrowCursor);
    const QPixmap pixmap(path);
    // The default hot spot is the middle: a 32×31 cursor gets 16,15.
    int x = pixmap.width() / 2;
    int y = pixmap.height() / 2;
    QFile spots(QString::fromStdString(GetResourceSetFolder()) + QStringLiteral("/cursors/hotspots.txt"));
    if (spots.open(QIODevice::ReadOnly))
    {
        QTextStream in(&spots);
        while (!in.atEnd())
        {
            // simplified() collapses repeated spaces before splitting. The scan never stops early,
            // so a later line for the same id overrides an earlier one.
            const QStringList f = in.readLine().simplified().split(u' ');
            if (f.size() == 3 && !f[0].startsWith(u'#') && f[0].toUInt() == id)
            {
                x = f[1].toInt();
                y = f[2].toInt();
            }
        }
    }
    return QCursor(pixmap, x, y);
}

QCursor LoadStandardCursor(int id)
{
    switch (id)
    {
    case IDC_WAIT: return QCursor(Qt::WaitCursor);
    case IDC_CROSS: return QCursor(Qt::CrossCursor);
    case IDC_SIZEALL: return QCursor(Qt::SizeAllCursor);
    // Any other id, IDC_ARROW included, gives the arrow.
    default: return QCursor(Qt::ArrowCursor);
    }
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    // A missing bitmap still replaces m_image, with a null image, and the call returns FALSE.
    m_image = std::make_shared<QImage>(LoadResourceBitmap(id).toImage().convertToFormat(QImage::Format_RGB32));
    return !m_image->isNull();
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    // Sizes below one are raised to one, so a 0×5 request gives a 1×5 image.
    m_image = std::make_shared<QImage>(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    m_image->fill(Qt::black);
    return TRUE;
}
