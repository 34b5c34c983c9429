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
