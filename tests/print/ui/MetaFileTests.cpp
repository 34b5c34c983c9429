/*
 * Tests CMetaFile, which holds one picture and an optional placeable header read from bytes,
 * files, archives or resources. The helpers build headers byte by byte. The tests check how the
 * picture's natural size is aligned in a rectangle and which data are accepted. They also check
 * that the header and picture survive an archive round trip, and that playing draws one image on a
 * recording device. A Windows metafile is recognised as a metafile, but loading it fails.
 */
#include "print/ui/MetaFile.h"

#include "PrintUiTestSupport.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace
{
const QByteArray kSvg = "<?xml version=\"1.0\"?>\n"
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 50\">"
                        "<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"black\"/></svg>\n";

// Writes the low byte first, so 0x1234 becomes the bytes 0x34, 0x12.
void Put16(QByteArray& b, int v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}
// Splits the value into two 16-bit halves, low half first, which gives the whole value in
// little-endian order.
void Put32(QByteArray& b, unsigned v)
{
    Put16(b, static_cast<int>(v & 0xFFFF));
    Put16(b, static_cast<int>(v >> 16));
}

// A placeable header for a picture of `right` x `bottom` units at `inch`.
QByteArray Placeable(int right, int bottom, int inch)
{
    QByteArray b;
    // The key comes first; after it the header takes 22 bytes in all: three zero words, right,
    // bottom, units per inch, a zero double word and the checksum.
    Put32(b, CMetaFile::kPlaceableKey);
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, 0);
    Put16(b, right);
    Put16(b, bottom);
    Put16(b, inch);
    Put32(b, 0);
    // The loader keeps this value as given: the tests read 0x1234 back unchanged after loading and
    // after an archive round trip.
    Put16(b, 0x1234);
    return b;
}

// The header of a Windows metafile of type `type`, `words` 16-bit words long.
QByteArray WindowsMetafile(int type, unsigned words)
{
    QByteArray b;
    Put16(b, type);
    // Header length in words: the nine words written here make 18 bytes.
    Put16(b, 9);
    Put16(b, 0x300);
    Put32(b, words);
    Put16(b, 0);
    Put32(b, 0);
    Put16(b, 0);
    // Pads with zeros up to `words` words. For example, 20 words give 40 bytes, so 22 zero bytes
    // follow the 18-byte header. `words` must therefore be at least 9.
    b.append(QByteArray(static_cast<int>(words) * 2 - b.size(), '\0'));
    return b;
}

// A failed load is recorded by EXPECT_TRUE, but the test goes on with the metafile as returned.
CMetaFile PictureOf(int right, int bottom, int inch)
{
    CMetaFile mf;
    EXPECT_TRUE(mf.LoadFromData(Placeable(right, bottom, inch) + kSvg));
    return mf;
}
} // namespace

TEST(MetaFile, AlignmentsPlaceTheNaturalSizeInTheRectangle)
{
    // 1000 x 500 units at 1000 per inch: 254 x 127 in 0.1 mm.
    const CMetaFile mf = PictureOf(1000, 500, 1000);
    // Worked size: 1000 units at 1000 per inch is 1 inch, or 254 tenths of a millimetre; 500 units
    // give 127.
    const CRect square(0, 0, 1000, 1000);
    struct SCase
    {
        int alignment;
        CRect expected;
    } cases[] = {
        {0, square},
        {1, CRect(0, 0, 254, 127)},
        {2, CRect(373, 0, 627, 127)},
        {3, CRect(746, 0, 1000, 127)},
        {4, CRect(0, 436, 254, 563)},
        {5, CRect(373, 436, 627, 563)},
        {6, CRect(746, 436, 1000, 563)},
        {7, CRect(0, 873, 254, 1000)},
        {8, CRect(373, 873, 627, 1000)},
        {9, CRect(746, 873, 1000, 1000)},
        {10, square},
        // Fit: the wide picture keeps the full width, half the height, centred.
        {11, CRect(0, 250, 1000, 750)},
        {12, square},
    };
    // The table lays alignments 1 to 9 out as a grid of left, centre and right across top, middle
    // and bottom. Centring gives (1000 − 254) / 2 = 373 across and (1000 − 127) / 2 = 436.5,
    // stored as 436, down. Alignments 0, 10 and 12 keep the rectangle.
    for (const SCase& c : cases)
        EXPECT_EQ(mf.AlignedRect(square, c.alignment), c.expected) << "alignment " << c.alignment;
}

TEST(MetaFile, AlignedPictureLargerThanTheRectangleIsClippedToIt)
{
    const CMetaFile mf = PictureOf(4000, 4000, 1000); // 1016 x 1016
    // At 1016 by 1016 the picture exceeds the 400 by 200 rectangle, so both centred and top-left
    // alignment give the rectangle itself.
    EXPECT_EQ(mf.AlignedRect(CRect(100, 100, 500, 300), 5), CRect(100, 100, 500, 300));
    EXPECT_EQ(mf.AlignedRect(CRect(100, 100, 500, 300), 1), CRect(100, 100, 500, 300));
    // Fit of a square into a wide rectangle: full height, centred across.
    EXPECT_EQ(mf.AlignedRect(CRect(0, 0, 800, 200), 11), CRect(300, 0, 500, 200));
}

TEST(MetaFile, WithoutPlaceableHeaderOrExtentTheRectangleIsKept)
{
    CMetaFile plain;
    ASSERT_TRUE(plain.LoadFromData(kSvg));
    // Without a placeable header there is no units-per-inch value, so no natural size can be
    // derived.
    EXPECT_EQ(plain.GetHeader().unitsPerInch, 0);
    EXPECT_EQ(plain.AlignedRect(CRect(0, 0, 300, 100), 5), CRect(0, 0, 300, 100));
    // A header with an empty bounding box cannot be fitted (no division by zero).
    const CMetaFile flat = PictureOf(0, 500, 1000);
    // A right edge of 0 gives a zero width, and fitting then leaves the rectangle as it is.
    EXPECT_EQ(flat.AlignedRect(CRect(0, 0, 300, 100), 11), CRect(0, 0, 300, 100));
}

// Windows metafiles, with or without a placeable header, are refused like broken or foreign data;
// a header cut to 10 of its 22 bytes is refused as well.
TEST(MetaFile, LoadingRecognisesHeadersAndRefusesWhatItCannotPlay)
{
    struct SCase
    {
        const char* what;
        QByteArray data;
        bool picture;
    } cases[] = {
        {"drawing", kSvg, true},
        {"placeable drawing", Placeable(100, 50, 1440) + kSvg, true},
        {"placeable header cut short", Placeable(100, 50, 1440).left(10), false},
        {"windows metafile", WindowsMetafile(1, 20), false},
        {"placeable windows metafile", Placeable(100, 50, 1440) + WindowsMetafile(2, 20), false},
        {"broken drawing", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", false},
        {"nothing", QByteArray(), false},
        {"other bits", QByteArray(40, 'x'), false},
    };
    for (const SCase& c : cases)
    {
        CMetaFile mf;
        EXPECT_EQ(mf.LoadFromData(c.data), c.picture) << c.what;
        EXPECT_EQ(mf.IsEmpty(), !c.picture) << c.what;
        if (!c.picture)
        {
            // After a refused load the header key reads 0, so no header from the rejected data
            // remains.
            EXPECT_EQ(mf.GetHeader().key, 0u) << c.what;
        }
    }
    CMetaFile mf;
    ASSERT_TRUE(mf.LoadFromData(Placeable(100, 50, 1440) + kSvg));
    EXPECT_EQ(mf.GetHeader().right, 100);
    EXPECT_EQ(mf.GetHeader().checksum, 0x1234);
    // Clear empties both the picture and the header.
    mf.Clear();
    EXPECT_TRUE(mf.IsEmpty());
    EXPECT_EQ(mf.GetHeader().unitsPerInch, 0);
}

// Windows metafiles of types 1 and 2 count as metafiles but cannot be loaded. Type 3 and a
// two-byte file are not metafiles at all.
TEST(MetaFile, FilesAreRecognisedAndLoadedFromTheirPosition)
{
    struct SCase
    {
        const char* name;
        QByteArray data;
        bool metafile;
        bool picture;
    } cases[] = {
        {"mf-svg.bin", kSvg, true, true},
        {"mf-wmf.bin", WindowsMetafile(1, 12), true, false},
        {"mf-placeable-wmf.bin", Placeable(10, 10, 96) + WindowsMetafile(2, 12), true, false},
        {"mf-wrong-type.bin", WindowsMetafile(3, 12), false, false},
        {"mf-short.bin", QByteArray("ab"), false, false},
    };
    for (const SCase& c : cases)
    {
        {
            // The inner block closes the written file before it is opened again for reading.
            CFile out(c.name, CFile::modeCreate | CFile::modeWrite);
            out.Write(c.data.constData(), static_cast<UINT>(c.data.size()));
        }
        CFile in(c.name, CFile::modeRead);
        EXPECT_EQ(CMetaFile::IsMetaFile(in), c.metafile) << c.name;
        // IsMetaFile leaves the read position where it found it, so LoadFromFile on the same file
        // starts at byte 0.
        EXPECT_EQ(in.GetPosition(), 0u) << c.name;
        CMetaFile mf;
        EXPECT_EQ(mf.LoadFromFile(in), c.picture) << c.name;
        // The overload taking a path opens the file itself; a missing path makes it return false.
        EXPECT_EQ(mf.LoadFromFile(CString(c.name)), c.picture) << c.name;
    }
    CMetaFile missing;
    EXPECT_FALSE(missing.LoadFromFile(CString("no-such-picture.svg")));
}

TEST(MetaFile, ArchiveKeepsHeaderPaddingAndPicture)
{
    CMetaFile mf = PictureOf(1000, 500, 1000);
    {
        CFile file("mf-archive.bin", CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        mf.Serialize(ar);
        CMetaFile empty;
        empty.Serialize(ar);
        ar.Close();
    }
    CFile file("mf-archive.bin", CFile::modeRead);
    // Each stored metafile takes a 24-byte header and a 4-byte picture length, followed by the
    // picture bytes; the empty one adds only 24 + 4 bytes.
    EXPECT_EQ(file.GetLength(), static_cast<std::uint64_t>(24 + 4 + kSvg.size() + 24 + 4));
    CArchive ar(&file, CArchive::load);
    CMetaFile back;
    back.Serialize(ar);
    EXPECT_EQ(back.GetPicture(), kSvg);
    EXPECT_EQ(back.GetHeader().right, 1000);
    EXPECT_EQ(back.GetHeader().unitsPerInch, 1000);
    EXPECT_EQ(back.GetHeader().checksum, 0x1234);
    // Loading the empty entry into a filled metafile clears it, header included.
    CMetaFile second = PictureOf(10, 10, 10);
    second.Serialize(ar);
    EXPECT_TRUE(second.IsEmpty());
    EXPECT_EQ(second.GetHeader().unitsPerInch, 0);
}

TEST(MetaFile, ArchiveSizeBeyondTheDataFailsWithoutTakingIt)
{
    {
        // 24 zero bytes stand for the header; the length written next, 0xFFFFFFF0, is far larger
        // than the bytes that follow.
        QByteArray data(24, '\0');
        Put32(data, 0xFFFFFFF0u); // announces almost 4 GB
        data.append(kSvg);
        CFile out("mf-lying.bin", CFile::modeCreate | CFile::modeWrite);
        out.Write(data.constData(), static_cast<UINT>(data.size()));
    }
    CFile file("mf-lying.bin", CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CMetaFile mf;
    // Serialize throws when the stated length exceeds the archive's data, and the metafile stays
    // empty.
    EXPECT_THROW(mf.Serialize(ar), CArchiveException);
    EXPECT_TRUE(mf.IsEmpty());
}

TEST(MetaFile, PlayingDrawsTheAlignedRectangleOnTheDevice)
{
    PrepareUi();
    // At 254 dpi one device pixel is one tenth of a millimetre, so the expected rectangle is in
    // the same units as the alignment test.
    SRecordingDevice device(1000, 1000, 254);
    const CMetaFile mf = PictureOf(1000, 500, 1000);
    mf.PlayAligned(&device.dc, CRect(0, 0, 1000, 1000), 5);
    ASSERT_EQ(device.backend.Records().size(), 1u);
    const SDrawRecord& r = device.backend.Records().front();
    EXPECT_EQ(r.kind, SDrawRecord::Image);
    // These are the same centred coordinates that alignment 5 gave for a 1000 by 1000 square.
    EXPECT_EQ(r.rect, CRect(373, 436, 627, 563));
    // The picture is black: so is the middle of what was drawn.
    EXPECT_EQ(qGray(r.image.pixel(r.image.width() / 2, r.image.height() / 2)), 0);

    CMetaFile empty;
    // Playing an empty metafile draws nothing, so the record count stays at one.
    empty.PlayAligned(&device.dc, CRect(0, 0, 1000, 1000), 5);
    EXPECT_EQ(device.backend.Records().size(), 1u);
}

TEST(MetaFile, ResourcesAreFoundByNameAndType)
{
    PrepareUi();
    CMetaFile mf;
    // Resources are named by number strings; both types 456 and 457 find resource 123 here.
    EXPECT_TRUE(mf.LoadFromResource(CString("#123"), CString("#456")));
    EXPECT_TRUE(mf.LoadFromResource(CString("#123"), CString("#457")));
    EXPECT_FALSE(mf.LoadFromResource(CString("#124"), CString("#456")));
    // A failed resource load leaves the metafile empty, even though earlier loads had succeeded.
    EXPECT_TRUE(mf.IsEmpty());
    // Names never leave the resource folder.
    EXPECT_FALSE(mf.LoadFromResource(CString("../456/123"), CString("#456")));
    EXPECT_FALSE(mf.LoadFromResource(CString("#123"), CString("..")));
    EXPECT_FALSE(mf.LoadFromResource(99999));
}
