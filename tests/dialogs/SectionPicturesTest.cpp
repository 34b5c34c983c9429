// The drawn faces of the nine shape buttons and the dimension pictures.

#include "dialogs/SectionPictures.h"
#include "DialogsTestSupport.h"
#include "dialogs/SectionValues.h"

#include <QPainter>

TEST_F(DialogsTest, EveryShapeHasThreeDistinctButtonFacesOfItsOwn)
{
    const ESectionFace faces[] = {ESectionFace::Normal, ESectionFace::Pressed, ESectionFace::Focused};
    std::vector<QImage> normals;
    // A sheet of all 27 faces, three times enlarged, for review.
    QImage sheet(9 * 80, 3 * 80, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int kind = 0; kind <= 8; ++kind)
    {
        std::vector<QImage> own;
        for (int f = 0; f < 3; ++f)
        {
            const QImage image = DrawSectionButtonFace(kind, faces[f]).toImage();
            EXPECT_EQ(image.size(), QSize(24, 24)) << kind;
            for (const QImage& other : own)
                EXPECT_NE(image, other) << "kind " << kind << " face " << f;
            own.push_back(image);
            painter.drawImage(QRect(kind * 80 + 4, f * 80 + 4, 72, 72), image);
        }
        for (const QImage& other : normals)
            EXPECT_NE(own[0], other) << "kind " << kind;
        normals.push_back(own[0]);
    }
    painter.end();
    EXPECT_TRUE(sheet.save(ScreenPath("button-faces.png")));
}

TEST_F(DialogsTest, DimensionPicturesFillTheirArea)
{
    for (int kind = 0; kind <= 8; ++kind)
    {
        const QImage image = DrawSectionDimensionPicture(kind, QSize(180, 180)).toImage();
        ASSERT_EQ(image.size(), QSize(180, 180));
        // The shape covers a good part of the picture, and not all of it.
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixel(x, y) != qRgb(255, 255, 255);
        const double share = static_cast<double>(drawn) / (180.0 * 180.0);
        EXPECT_GT(share, 0.05) << GetSectionKindCode(kind).GetString();
        EXPECT_LT(share, 0.8) << GetSectionKindCode(kind).GetString();
    }
}

TEST_F(DialogsTest, DesignSectionPicturesStayVisibleInSmallBoxes)
{
    // The design sheets' picture boxes range from under 80 to over 120 pixels;
    // the dimension labels must not squeeze the shape away in the small ones.
    for (const int side : {78, 120, 160})
        for (int kind = 0; kind <= 8; ++kind)
        {
            const QImage image = DrawDesignSectionPicture(kind, 0.0, side).toImage();
            ASSERT_EQ(image.size(), QSize(side, side));
            int drawn = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    drawn += qAlpha(image.pixel(x, y)) != 0 && image.pixel(x, y) != qRgb(255, 255, 255);
            EXPECT_GT(static_cast<double>(drawn) / (side * side), 0.03)
                << GetSectionKindCode(kind).GetString() << " in " << side;
        }
}
