#pragma once
// The program's drawings of the nine section shapes: the faces of the shape
// buttons of the selection dialog (24 × 24 pixels, normal, pressed and
// focused) and the dimensioned pictures of the shape dialogs.

#include <QPixmap>
#include <QSize>

enum class ESectionFace
{
    Normal,
    Pressed,
    Focused
};

QPixmap DrawSectionButtonFace(int kind, ESectionFace face);
// The shape with its dimension lines and the names of its inputs.
QPixmap DrawSectionDimensionPicture(int kind, QSize size);
// The picture of a member's section on a design sheet, `side` pixels square:
// the dimensioned shape turned by a quarter turn of `angle` (0, pi/2, pi or
// 3 pi/2 within 2^-52); round shapes at any angle; a question mark for an
// unknown kind. An empty (transparent) square for a section turned by any
// other angle. An upright I shape carries the
// signs of the loading point's scale (z points downwards).
QPixmap DrawDesignSectionPicture(int kind, double angle, int side);
