#pragma once
// The holder of one picture that frames play into a rectangle: read from
// the program's resources or from a file, with or without a placeable
// header in front, played with one of eleven alignments, and kept in an
// archive.
//
// Pictures are scalable drawings (SVG). The placeable header keeps its
// meaning: when it is there, its bounding box and units per inch give the
// picture's natural size for the alignments. Windows metafile bits are
// recognised by their header, but this program has no player for them: they
// load as no picture.
//
// Resources live in the resource folder as metafiles/<type>/<name>.svg,
// name and type without their leading "#" ("#123" of type "#456" is
// metafiles/456/123.svg).

#include <cstdint>

#include <QByteArray>

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CArchive;
class CDC;
class CFile;
struct CRect;

class CMetaFile
{
public:
    // The header of a placeable metafile as read; all zero without one.
    struct SPlaceableHeader
    {
        DWORD key = 0;
        WORD handle = 0;
        std::int16_t left = 0, top = 0, right = 0, bottom = 0; // metafile units
        WORD unitsPerInch = 0;
        DWORD reserved = 0;
        WORD checksum = 0;
        WORD padding = 0; // two bytes kept with the header in archives
    };
    static constexpr DWORD kPlaceableKey = 0x9AC6CDD7u;

    // The alignments of PlayAligned.
    enum
    {
        alignNone = 0,
        alignTopLeft = 1, alignTopCenter = 2, alignTopRight = 3,
        alignCenterLeft = 4, alignCenter = 5, alignCenterRight = 6,
        alignBottomLeft = 7, alignBottomCenter = 8, alignBottomRight = 9,
        alignStretch = 10,
        alignFit = 11
    };

    CMetaFile() = default;
    virtual ~CMetaFile() = default;
    CMetaFile(const CMetaFile&) = default;
    CMetaFile& operator=(const CMetaFile&) = default;

    // The resource "#<id>" of type "METAFILE".
    bool LoadFromResource(int id);
    bool LoadFromResource(const CString& name, const CString& type);
    // From the file's current position.
    bool LoadFromFile(CFile& file);
    bool LoadFromFile(const CString& path);
    // The picture bits as a resource or file holds them.
    bool LoadFromData(const QByteArray& data);

    // True when the file holds a Windows metafile (with or without the
    // placeable header) or a drawing this holder can play.
    static bool IsMetaFile(CFile& file);

    // Plays the picture into `rect` (logical units of `dc`) with the
    // alignment; nothing without a picture.
    void PlayAligned(CDC* dc, const CRect& rect, int alignment) const;
    // The rectangle PlayAligned draws into.
    CRect AlignedRect(const CRect& rect, int alignment) const;

    void Clear();
    bool IsEmpty() const { return m_picture.isEmpty(); }
    const SPlaceableHeader& GetHeader() const { return m_header; }
    const QByteArray& GetPicture() const { return m_picture; }

    // 24 bytes of header and padding, the 4-byte picture size n, n bytes of
    // picture; little-endian. Loading never trusts n beyond what the
    // archive holds.
    void Serialize(CArchive& ar);

private:
    SPlaceableHeader m_header;
    QByteArray m_picture; // the drawing; empty when there is none
};
