#pragma once
// The pages of an open print preview as images, and a comparison of page
// images that tolerates the small differences of two ways of drawing the
// same page (a page replayed by the preview against one drawn directly)
// but not a missing line or text.

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace previewpages
{
// Sets `printer`'s resolution for the scope and puts the old one back.
class CPrinterResolution
{
public:
    CPrinterResolution(QPrinter& printer, int dpi) : m_printer(printer), m_old(printer.resolution())
    {
        m_printer.setResolution(dpi);
    }
    ~CPrinterResolution() { m_printer.setResolution(m_old); }
    CPrinterResolution(const CPrinterResolution&) = delete;
    CPrinterResolution& operator=(const CPrinterResolution&) = delete;

private:
    QPrinter& m_printer;
    int m_old;
};

// Every page of the preview inside `window` (a print preview dialog or
// widget showing `printer`'s pages), in page order, drawn at the printer's
// resolution: one image pixel per printer pixel.
inline std::vector<QImage> Pages(QWidget* window, QPrinter& printer)
{
    std::vector<QImage> pages;
    auto* preview = qobject_cast<QPrintPreviewWidget*>(window);
    if (!preview)
        preview = window->findChild<QPrintPreviewWidget*>();
    if (!preview)
        return pages;
    auto* view = preview->findChild<QGraphicsView*>();
    if (!view || !view->scene())
        return pages;
    // The preview lays its pages out in scene coordinates of printer pixels,
    // each with its paper's corner at the item's position.
    const QSize paper = printer.pageLayout().fullRectPixels(printer.resolution()).size();
    std::vector<QGraphicsItem*> items;
    for (QGraphicsItem* item : view->scene()->items())
        if (!item->parentItem())
            items.push_back(item);
    std::sort(items.begin(), items.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return a->pos().y() != b->pos().y() ? a->pos().y() < b->pos().y() : a->pos().x() < b->pos().x();
    });
    for (QGraphicsItem* item : items)
    {
        QImage image(paper, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        view->scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(paper)), QRectF(item->pos(), QSizeF(paper)));
        painter.end();
        pages.push_back(image);
    }
    return pages;
}

// The page as blocks of `block` × `block` pixels, each inked when one of
// its pixels is clearly darker than the paper.
inline std::vector<bool> Ink(const QImage& page, int block)
{
    const QImage gray = page.convertToFormat(QImage::Format_Grayscale8);
    const int columns = (gray.width() + block - 1) / block;
    const int rows = (gray.height() + block - 1) / block;
    std::vector<bool> ink(static_cast<size_t>(columns * rows), false);
    for (int y = 0; y < gray.height(); ++y)
    {
        const uchar* line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            if (line[x] < 160)
                ink[static_cast<size_t>((y / block) * columns + x / block)] = true;
    }
    return ink;
}

// The share of the inked blocks of either page that the other page does not
// ink, in the block or next to it (a stroke moved by a pixel across a block
// border is the same stroke): 0 for pages that look alike, near 1 for pages
// that have nothing in common. Pages of different sizes are wholly
// different.
inline double InkDifference(const QImage& a, const QImage& b, int block = 8)
{
    if (a.size() != b.size())
        return 1.0;
    const int columns = (a.width() + block - 1) / block;
    const int rows = (a.height() + block - 1) / block;
    const std::vector<bool> inkA = Ink(a, block);
    const std::vector<bool> inkB = Ink(b, block);
    const auto near = [&](const std::vector<bool>& ink, int column, int row) {
        for (int r = std::max(0, row - 1); r <= std::min(rows - 1, row + 1); ++r)
            for (int c = std::max(0, column - 1); c <= std::min(columns - 1, column + 1); ++c)
                if (ink[static_cast<size_t>(r * columns + c)])
                    return true;
        return false;
    };
    int inked = 0;
    int missing = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
        {
            const size_t i = static_cast<size_t>(row * columns + column);
            if (!inkA[i] && !inkB[i])
                continue;
            ++inked;
            if ((inkA[i] && !near(inkB, column, row)) || (inkB[i] && !near(inkA, column, row)))
                ++missing;
        }
    return inked == 0 ? 0.0 : static_cast<double>(missing) / inked;
}
} // namespace previewpages
