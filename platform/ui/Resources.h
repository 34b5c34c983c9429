#pragma once
// Bitmaps, icons and cursors of the current language resource set, by id:
//   <set>/bitmaps/<id>.png, <set>/icons/<id>.png, <set>/cursors/<id>.png,
// the pictures that every language shares as scalable drawings in
// icons/<name>.svg beside the sets (an icon of the set overrides them),
// and the cursors' hot spots in <set>/cursors/hotspots.txt, one
// "id x y" line per cursor ('#' starts a comment; a cursor without a line has
// its hot spot in the middle). A missing file gives a null pixmap or the
// arrow cursor and a reason in `error`.

#include "platform/core/Types.h"

#include <QCursor>
#include <QImage>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <memory>

QPixmap LoadResourceBitmap(UINT id, QString* error = nullptr);
QIcon LoadResourceIcon(UINT id, QString* error = nullptr);
// A shared scalable picture by name ("32807", "trabecon"), drawn at whatever
// size it is asked for; a null icon when there is none.
QIcon LoadSharedIcon(const QString& name, QString* error = nullptr);
// The program's own icon, for every window and the desktop entry.
QIcon LoadProgramIcon();
QCursor LoadResourceCursor(UINT id, QString* error = nullptr);

// The system cursors the program uses.
constexpr int IDC_ARROW = 32512;
constexpr int IDC_WAIT = 32514;
constexpr int IDC_CROSS = 32515;
constexpr int IDC_SIZEALL = 32646;
QCursor LoadStandardCursor(int id);

// The framework's bitmap object: loads by id from the resource set.
// The framework's bitmap object: loaded by id from the resource set, or made
// for a memory device context (CDC::CreateCompatibleDC).
class CDC;
class CBitmap
{
public:
    BOOL LoadBitmap(UINT id);
    // A bitmap to draw into; GDI leaves it black until drawn.
    BOOL CreateCompatibleBitmap(CDC* reference, int width, int height);
    QPixmap GetPixmap() const { return QPixmap::fromImage(*m_image); }
    QImage& GetImage() { return *m_image; }
    const QImage& GetImage() const { return *m_image; }
    // A memory context keeps the image alive while it draws into it, even
    // when the bitmap object goes first.
    std::shared_ptr<QImage> ShareImage() const { return m_image; }

private:
    std::shared_ptr<QImage> m_image = std::make_shared<QImage>();
};
