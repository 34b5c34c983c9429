/*
 * Loads one picture into CMetaFile from bytes, a resource or a file, plays it into a rectangle on
 * a device context, and keeps it in archives. Every loader clears first and ends in LoadFromData,
 * which strips an optional 22-byte placeable header read little-endian and keeps the rest only
 * when the SVG renderer accepts it. AlignedRect turns the header's bounding box into a natural
 * size at 254 units per inch and places it in the target. PlayAligned maps that rectangle to
 * device units and renders vectors through a painter or, on other backends, an image.
 */
#include "print/ui/MetaFile.h"

#include <algorithm>
#include <cstring>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "platform/core/Geometry.h"
#include "platform/core/StringTable.h"
#include "platform/ui/DC.h"
#include "platform/ui/PainterBackend.h"

namespace
{
// Placeable header layout: 32-bit key at 0, handle at 4, four signed 16-bit bounds at 6 to 12,
// units per inch at 14, 32-bit reserved at 16, checksum at 20.
constexpr int kPlaceableSize = 22;
constexpr int kWindowsHeaderSize = 18;
// Largest side of the image a picture is rendered into on a device.
constexpr int kMaxRenderSide = 8192;

// Assembles the value byte by byte, so the result is little-endian on any host; the caller must
// guarantee four bytes at `at`.
DWORD Le32(const QByteArray& data, int at)
{
    // Read through unsigned char, so bytes of 0x80 and above are not sign-extended before
    // shifting.
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData()) + at;
    return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16 |
           static_cast<DWORD>(p[3]) << 24;
}

WORD Le16(const QByteArray& data, int at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData()) + at;
    return static_cast<WORD>(p[0] | p[1] << 8);
}

// A drawing starts with an XML declaration or its root element, after an
// optional byte-order mark and white space.
bool LooksLikeDrawing(const QByteArray& data)
{
    // Only the first 256 bytes are inspected; the UTF-8 byte-order mark is removed before trimming
    // because trimmed() does not treat it as white space.
    QByteArray head = data.left(256);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    head = head.trimmed();
    // "<!--" admits a drawing that opens with a comment before its root element.
    return head.startsWith("<?xml") || head.startsWith("<svg") || head.startsWith("<!--");
}

bool IsWindowsMetafileHeader(const QByteArray& data, int at)
{
    if (data.size() - at < kWindowsHeaderSize)
        return false;
    const WORD type = Le16(data, at);
    // The type word sits right after the optional placeable header, and at least 18 bytes must
    // remain from there.
    return type == 1 || type == 2;
}

// A resource name or type: "#123" or a plain word; nothing that could leave
// the resource folder.
QString ResourcePart(const CString& part)
{
    QString s = QString::fromUtf8(part.GetString());
    if (s.startsWith(u'#'))
        s.remove(0, 1);
    // Only letters, digits and underscores pass, so "#42" gives "42" while anything with a slash
    // or dot gives an empty string, which the caller rejects. Static, so it is compiled once.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    return plain.match(s).hasMatch() ? s : QString();
}
} // namespace

void CMetaFile::Clear()
{
    // A zero header makes unitsPerInch zero, which AlignedRect treats as having no natural size.
    m_header = SPlaceableHeader();
    m_picture.clear();
}

bool CMetaFile::LoadFromData(const QByteArray& data)
{
    // Cleared first, so every failing path below leaves an empty holder rather than the previous
    // picture.
    Clear();
    int at = 0;
    SPlaceableHeader header;
    if (data.size() >= 4 && Le32(data, 0) == kPlaceableKey)
    {
        // The key is there but the header is cut short: fail rather than read past the end.
        if (data.size() < kPlaceableSize)
            return false;
        header.key = Le32(data, 0);
        header.handle = Le16(data, 4);
        // Bounds are signed: a stored 0xFFF6 becomes -10.
        header.left = static_cast<std::int16_t>(Le16(data, 6));
        header.top = static_cast<std::int16_t>(Le16(data, 8));
        header.right = static_cast<std::int16_t>(Le16(data, 10));
        header.bottom = static_cast<std::int16_t>(Le16(data, 12));
        header.unitsPerInch = Le16(data, 14);
        header.reserved = Le32(data, 16);
        header.checksum = Le16(data, 20);
        at = kPlaceableSize;
    }
    const QByteArray rest = data.mid(at);
    if (LooksLikeDrawing(rest))
    {
        // Parsing is the validity test; the header is stored only when the drawing is accepted.
        QSvgRenderer renderer(rest);
        if (!renderer.isValid())
            return false;
        m_header = header;
        m_picture = rest;
        return true;
    }
    // Windows metafile bits: recognised, but there is no player for them,
    // so they give no picture.
    return false;
}

bool CMetaFile::LoadFromResource(int id)
{
    CString name;
    // For example, id 42 becomes "#42" of type "METAFILE", which resolves to
    // <root>/metafiles/METAFILE/42.svg.
    name.Format("#%d", id);
    return LoadFromResource(name, CString("METAFILE"));
}

bool CMetaFile::LoadFromResource(const CString& name, const CString& type)
{
    Clear();
    const QString n = ResourcePart(name);
    const QString t = ResourcePart(type);
    const std::string root = GetResourceFolder();
    if (n.isEmpty() || t.isEmpty() || root.empty())
        return false;
    const QString base = QString::fromStdString(root) + QStringLiteral("/metafiles/") + t + u'/' + n;
    // The first extension whose file opens decides the result; a .svg that fails to load does not
    // fall back to .wmf.
    for (const char* extension : {".svg", ".wmf"})
    {
        QFile file(base + QLatin1String(extension));
        if (file.open(QIODevice::ReadOnly))
            return LoadFromData(file.readAll());
    }
    return false;
}

bool CMetaFile::LoadFromFile(CFile& file)
{
    Clear();
    const std::uint64_t position = file.GetPosition();
    const std::uint64_t length = file.GetLength();
    // An empty remainder, or one above 0x7FFFFFF0 bytes, is refused, so the size fits both
    // qsizetype and UINT.
    if (position >= length || length - position > 0x7FFFFFF0u)
        return false;
    QByteArray data(static_cast<qsizetype>(length - position), Qt::Uninitialized);
    const UINT read = file.Read(data.data(), static_cast<UINT>(data.size()));
    // A short read keeps only the bytes actually delivered.
    data.truncate(read);
    LoadFromData(data);
    // Success is judged by a picture being present.
    return !IsEmpty();
}

bool CMetaFile::LoadFromFile(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead))
    {
        // A file that cannot be opened also drops the old picture.
        Clear();
        return false;
    }
    return LoadFromFile(file);
}

bool CMetaFile::IsMetaFile(CFile& file)
{
    const std::uint64_t start = file.GetPosition();
    QByteArray head(kPlaceableSize + kWindowsHeaderSize, '\0');
    // Peeks at 40 bytes, exactly the placeable header plus the 18-byte Windows header, then seeks
    // back so the caller's position is unchanged.
    const UINT read = file.Read(head.data(), static_cast<UINT>(head.size()));
    file.Seek(static_cast<std::int64_t>(start), CFile::begin);
    head.truncate(read);
    if (head.size() < 4)
        return false;
    if (LooksLikeDrawing(head))
        return true;
    // With a placeable key, the Windows header is looked for at offset 22, otherwise at 0.
    const int at = Le32(head, 0) == kPlaceableKey ? kPlaceableSize : 0;
    return IsWindowsMetafileHeader(head, at);
}

CRect CMetaFile::AlignedRect(const CRect& rect, int alignment) const
{
    CRect r = rect;
    // Without a header every alignment keeps the rectangle; this also guards the divisions below.
    if (m_header.unitsPerInch == 0)
        return r;
    // For example, bounds 0 to 1440 at 1440 units per inch give 254.
    const int w = (m_header.right - m_header.left) * 254 / m_header.unitsPerInch;
    const int h = (m_header.bottom - m_header.top) * 254 / m_header.unitsPerInch;
    // alignNone and alignStretch fall through both branches and return the rectangle unchanged.
    if (alignment >= alignTopLeft && alignment <= alignBottomRight)
    {
        // For example, alignment 6 (alignCenterRight) gives vertical 1 and horizontal 2.
        const int vertical = (alignment - 1) / 3;   // 0 top, 1 centre, 2 bottom
        const int horizontal = (alignment - 1) % 3; // 0 left, 1 centre, 2 right
        if (vertical == 0)
            r.bottom = r.top + h;
        else if (vertical == 1)
        {
            r.top = (r.top + r.bottom - h) / 2;
            r.bottom = r.top + h;
        }
        else
            r.top = r.bottom - h;
        if (horizontal == 0)
            r.right = r.left + w;
        else if (horizontal == 1)
        {
            r.left = (r.left + r.right - w) / 2;
            r.right = r.left + w;
        }
        else
            r.left = r.right - w;
        // The result is clamped to the given rectangle, so a picture larger than the rectangle is
        // drawn into the rectangle's area.
        r.left = std::max(r.left, rect.left);
        r.top = std::max(r.top, rect.top);
        r.right = std::min(r.right, rect.right);
        r.bottom = std::min(r.bottom, rect.bottom);
    }
    else if (alignment == alignFit && w > 0 && h > 0)
    {
        // A picture without extent cannot be fitted; it keeps the rectangle.
        const long long W = rect.Width();
        const long long H = rect.Height();
        // Compares aspect ratios by cross-multiplying in 64 bits. For example, a 1000×500
        // rectangle with a 200×200 picture gives 200000 > 100000, so the width becomes 500,
        // starting 250 in.
        if (W * h > H * w)
        {
            const int width = static_cast<int>(H * w / h);
            r.left = rect.left + static_cast<int>((W - width) / 2);
            r.right = r.left + width;
        }
        else
        {
            const int height = static_cast<int>(W * h / w);
            r.top = rect.top + static_cast<int>((H - height) / 2);
            r.bottom = r.top + height;
        }
    }
    return r;
}

void CMetaFile::PlayAligned(CDC* dc, const CRect& rect, int alignment) const
{
    if (IsEmpty() || !dc || !dc->GetBackend())
        return;
    CRect d = AlignedRect(rect, alignment);
    // Lines up with the device; normalized because a mapping with a flipped axis yields a negative
    // extent.
    dc->LPtoDP(&d);
    d.NormalizeRect();
    if (d.Width() <= 0 || d.Height() <= 0)
        return;
    QSvgRenderer renderer(m_picture);
    if (!renderer.isValid())
        return;
    // The rectangle already carries the chosen shape, so the renderer stretches into it.
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    // A painter paints the drawing as it is, lines and texts as vectors
    // (sharp in a PDF and in the preview at any zoom), within the clip it has.
    if (auto* painter = dynamic_cast<CPainterBackend*>(dc->GetBackend()))
    {
        QPainter* p = painter->GetPainter();
        // save/restore keeps the antialiasing hint from leaking into later drawing on the shared
        // painter.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        renderer.render(p, QRectF(d.left, d.top, d.Width(), d.Height()));
        p->restore();
        return;
    }
    // Other devices get an image at their own resolution; very large
    // targets are rendered smaller and scaled up by the device.
    const double shrink = std::min(1.0, static_cast<double>(kMaxRenderSide) / std::max(d.Width(), d.Height()));
    // At least one pixel on each side, even for tiny targets.
    const int iw = std::max(1, static_cast<int>(d.Width() * shrink));
    const int ih = std::max(1, static_cast<int>(d.Height() * shrink));
    QImage image(iw, ih, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, iw, ih));
    }
    dc->GetBackend()->DrawImage(d, image, image.rect());
}

void CMetaFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Bounds are written as 16-bit patterns and cast back on loading, so negative values
        // round-trip.
        ar << m_header.key << m_header.handle << static_cast<WORD>(m_header.left) << static_cast<WORD>(m_header.top)
           << static_cast<WORD>(m_header.right) << static_cast<WORD>(m_header.bottom) << m_header.unitsPerInch
           << m_header.reserved << m_header.checksum << m_header.padding;
        const DWORD n = static_cast<DWORD>(m_picture.size());
        ar << n;
        if (n > 0)
            ar.Write(m_picture.constData(), n);
        return;
    }
    Clear();
    SPlaceableHeader header;
    WORD left = 0, top = 0, right = 0, bottom = 0;
    ar >> header.key >> header.handle >> left >> top >> right >> bottom >> header.unitsPerInch >> header.reserved >>
        header.checksum >> header.padding;
    header.left = static_cast<std::int16_t>(left);
    header.top = static_cast<std::int16_t>(top);
    header.right = static_cast<std::int16_t>(right);
    header.bottom = static_cast<std::int16_t>(bottom);
    DWORD n = 0;
    ar >> n;
    // The size comes from the file: the bits are read in pieces, so a size
    // beyond the end of the data ends in the archive's end-of-file error
    // rather than in one huge allocation.
    QByteArray bits;
    constexpr DWORD kPiece = 1u << 16;
    // Each pass grows the buffer by at most 64 KiB and must receive the whole piece.
    for (DWORD done = 0; done < n;)
    {
        const DWORD piece = std::min(kPiece, n - done);
        const qsizetype at = bits.size();
        bits.resize(at + static_cast<qsizetype>(piece));
        if (ar.Read(bits.data() + at, piece) != piece)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        done += piece;
    }
    // The header is kept even when the bits are not a valid drawing; such bits are dropped and the
    // picture stays empty.
    m_header = header;
    if (n > 0 && QSvgRenderer(bits).isValid())
        m_picture = bits;
}
