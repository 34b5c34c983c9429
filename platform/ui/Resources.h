#pragma once
// Bitmaps, icons and cursors of the current language resource set, by id:
//   <set>/bitmaps/<id>.png, <set>/icons/<id>.png, <set>/cursors/<id>.png,
// and the cursors' hot spots in <set>/cursors/hotspots.txt, one
// "id x y" line per cursor ('#' starts a comment; a cursor without a line has
// its hot spot in the middle). A missing file gives a null pixmap or the
// arrow cursor and a reason in `error`.

#include "platform/core/Types.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

QPixmap LoadResourceBitmap(UINT id, QString* error = nullptr);
QIcon LoadResourceIcon(UINT id, QString* error = nullptr);
QCursor LoadResourceCursor(UINT id, QString* error = nullptr);

// The system cursors the program uses.
constexpr int IDC_ARROW = 32512;
constexpr int IDC_WAIT = 32514;
constexpr int IDC_CROSS = 32515;
constexpr int IDC_SIZEALL = 32646;
QCursor LoadStandardCursor(int id);

// The framework's bitmap object: loads by id from the resource set.
class CBitmap
{
public:
    BOOL LoadBitmap(UINT id) { m_pixmap = LoadResourceBitmap(id); return !m_pixmap.isNull(); }
    const QPixmap& GetPixmap() const { return m_pixmap; }

private:
    QPixmap m_pixmap;
};
