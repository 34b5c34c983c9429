/*
 * Reads and writes a binary stream over a CFile through one buffer, in the single direction its
 * mode sets: stores collect in the buffer and reach the file when it is full, on Flush or on
 * Close, and loads refill it from the file, while blocks at least a buffer long bypass it. Every
 * failure is thrown as a CArchiveException that carries the file's name and builds its message
 * from the string table or a built-in English text. Strings are written with a length prefix whose
 * escape values pick a wider field, as code page 1252 bytes when the text converts exactly and
 * otherwise as UTF-16 units.
 */
#include "platform/core/Archive.h"

#include "platform/core/Codepage.h"
#include "platform/core/StringTable.h"

#include <algorithm>
#include <exception>

namespace
{

// Each text holds %1 for the file name; any cause not listed here, such as genericException, gets
// the last one.
const char* BuiltInCauseText(int cause)
{
    switch (cause)
    {
    case CArchiveException::none:
        return "No error occurred while accessing %1.";
    case CArchiveException::readOnly:
        return "Tried to write to %1 while it was being read.";
    case CArchiveException::endOfFile:
        return "Unexpected end of file while reading %1.";
    case CArchiveException::writeOnly:
        return "Tried to read from %1 while it was being written.";
    case CArchiveException::badIndex:
        return "%1 has a bad format.";
    case CArchiveException::badClass:
        return "%1 contains an unexpected object.";
    case CArchiveException::badSchema:
        return "%1 was written in a version that this program cannot read.";
    default:
        return "Unexpected file format in %1.";
    }
}

// The texts are the string table's (ids 61856 on, one per cause, and
// 2968 for a file without a name) in the language the program runs in; the
// built-in English ones stand in while no resource set is loaded.
std::string CauseText(int cause)
{
    std::string text;
    // A table text is taken only when it contains %1, because GetErrorMessage replaces %1 without
    // checking that it is there; a negative cause skips the lookup.
    if (cause >= 0 && LookupResourceString(61856 + static_cast<UINT>(cause), text) && text.find("%1") != std::string::npos)
        return text;
    return BuiltInCauseText(cause);
}

std::string UnnamedFile()
{
    std::string text;
    return LookupResourceString(2968, text) ? text : std::string("the file");
}

} // namespace

// A null name is stored as empty, so the message falls back to the unnamed-file text.
CArchiveException::CArchiveException(int cause, const char* archiveName)
    : m_cause(cause), m_strFileName(archiveName != nullptr ? archiveName : "")
{
}

std::string CArchiveException::GetErrorMessage() const
{
    std::string text = CauseText(m_cause);
    const std::string name = m_strFileName.IsEmpty() ? UnnamedFile() : m_strFileName.ToStdString();
    text.replace(text.find("%1"), 2, name);
    return text;
}

void AfxThrowArchiveException(int cause, const char* archiveName)
{
    throw CArchiveException(cause, archiveName);
}

// The buffer is never shorter than nMinBufSize. The count of exceptions in flight is recorded so
// that the destructor can tell unwinding that began after construction. When storing, m_writeEnd
// is the whole buffer, so MakeRoomToWrite empties it only when a value would run past the end.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile), m_nMode(nMode),
      m_bufSize(static_cast<size_t>(std::max<int>(nBufSize, nMinBufSize))),
      m_buffer(new BYTE[m_bufSize]), m_uncaughtAtStart(std::uncaught_exceptions())
{
    if (pFile == nullptr)
        AfxThrowInvalidArgException();
    m_strFileName = pFile->GetFilePath();
    if (IsStoring())
        m_writeEnd = m_bufSize;
}

CArchive::~CArchive()
{
    // During unwinding the data is incomplete anyway; writing it out would
    // only make a half-written file look longer.
    if (m_pFile != nullptr && !(m_nMode & bNoFlushOnDelete) && std::uncaught_exceptions() == m_uncaughtAtStart)
    {
        try
        {
            // Close can throw from the file write; a destructor must not let that escape.
            Close();
        }
        catch (...)
        {
        }
    }
}

void CArchive::Throw(int cause) const
{
    AfxThrowArchiveException(cause, m_strFileName.GetString());
}

void CArchive::CheckStoring() const
{
    if (m_pFile == nullptr)
        Throw(CArchiveException::genericException);
    if (IsLoading())
        Throw(CArchiveException::readOnly);
}

void CArchive::CheckLoading() const
{
    if (m_pFile == nullptr)
        Throw(CArchiveException::genericException);
    if (IsStoring())
        Throw(CArchiveException::writeOnly);
}

void CArchive::WriteBuffer()
{
    if (m_pos > 0)
    {
        // The buffer is emptied only after the file write returns, so a throwing write leaves the
        // bytes in place.
        m_pFile->Write(m_buffer.get(), static_cast<UINT>(m_pos));
        m_pos = 0;
    }
}

void CArchive::MakeRoomToWrite(size_t size)
{
    CheckStoring();
    if (m_pos + size > m_writeEnd)
        WriteBuffer();
}

void CArchive::FillToRead(size_t size)
{
    CheckLoading();
    // Keep the bytes not yet consumed (the start of a value that straddles
    // the end of the buffer) and fill up behind them.
    const size_t left = m_readEnd - m_pos;
    std::memmove(m_buffer.get(), m_buffer.get() + m_pos, left);
    m_pos = 0;
    m_readEnd = left;
    // Reads until at least size bytes are buffered. For example, with a 4096-byte buffer, m_pos
    // 4094 and m_readEnd 4096, a request for 4 bytes moves the 2 that are left to the front and
    // fills in behind them; endOfFile is thrown if the file ends first.
    while (m_readEnd < size)
    {
        const UINT got = m_pFile->Read(m_buffer.get() + m_readEnd, static_cast<UINT>(m_bufSize - m_readEnd));
        if (got == 0)
            Throw(CArchiveException::endOfFile);
        m_readEnd += got;
    }
}

// Returns the number of bytes delivered, fewer than count at the end of the file, with no
// exception, unlike FillToRead.
UINT CArchive::Read(void* buffer, UINT count)
{
    CheckLoading();
    auto* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count)
    {
        if (m_pos == m_readEnd)
        {
            const UINT rest = count - done;
            if (rest >= m_bufSize)
            {
                // Large blocks go straight from the file to the caller.
                const UINT got = m_pFile->Read(out + done, rest);
                if (got == 0)
                    break;
                done += got;
                continue;
            }
            m_pos = 0;
            m_readEnd = m_pFile->Read(m_buffer.get(), static_cast<UINT>(m_bufSize));
            if (m_readEnd == 0)
                break;
        }
        const UINT take = static_cast<UINT>(std::min<size_t>(count - done, m_readEnd - m_pos));
        std::memcpy(out + done, m_buffer.get() + m_pos, take);
        m_pos += take;
        done += take;
    }
    return done;
}

void CArchive::Write(const void* buffer, UINT count)
{
    CheckStoring();
    // Tests against the whole buffer, not m_writeEnd.
    if (count <= m_bufSize - m_pos)
    {
        std::memcpy(m_buffer.get() + m_pos, buffer, count);
        m_pos += count;
        return;
    }
    // The buffered bytes go out before a block that does not fit, so the file keeps the order of
    // the calls.
    WriteBuffer();
    if (count >= m_bufSize)
        m_pFile->Write(buffer, count);
    else
    {
        std::memcpy(m_buffer.get(), buffer, count);
        m_pos = count;
    }
}

void CArchive::Flush()
{
    if (m_pFile == nullptr)
        return;
    if (IsStoring())
    {
        WriteBuffer();
        return;
    }
    // Seeks back over the bytes that were buffered but not consumed, so the file position matches
    // what the caller read: with m_readEnd 100 and m_pos 60, the seek is -40.
    const size_t unread = m_readEnd - m_pos;
    if (unread > 0)
        m_pFile->Seek(-static_cast<std::int64_t>(unread), CFile::current);
    m_pos = m_readEnd = 0;
}

void CArchive::Close()
{
    if (m_pFile == nullptr)
        return;
    Flush();
    // After this m_pFile is null, so Flush and Close do nothing and any read or write throws
    // genericException.
    Abort();
}

void CArchive::Abort()
{
    // Drops the file without writing, and any buffered output is lost.
    m_pFile = nullptr;
    m_pos = m_readEnd = m_writeEnd = 0;
}

void CArchive::WriteStringLength(std::uint64_t length, bool wide)
{
    if (wide)
    {
        Put<BYTE>(0xFF);
        Put<WORD>(0xFFFE);
    }
    // The values 0xFF, 0xFFFE and 0xFFFF are escapes, so each field holds only lengths below them.
    // A length of 300 is written as FF and then the WORD 300; a wide text of 3 units is written as
    // FF, the WORD FFFE and then 03.
    if (length < 0xFF)
        Put<BYTE>(static_cast<BYTE>(length));
    else if (length < 0xFFFE)
    {
        Put<BYTE>(0xFF);
        Put<WORD>(static_cast<WORD>(length));
    }
    else if (length < 0xFFFFFFFF)
    {
        Put<BYTE>(0xFF);
        Put<WORD>(0xFFFF);
        Put<DWORD>(static_cast<DWORD>(length));
    }
    else
        Throw(CArchiveException::genericException); // no such text fits the format
}

std::uint64_t CArchive::ReadStringLength(bool& wide)
{
    wide = false;
    BYTE byteLength = Get<BYTE>();
    if (byteLength < 0xFF)
        return byteLength;
    WORD wordLength = Get<WORD>();
    if (wordLength == 0xFFFE)
    {
        // The tag of the wide form; the length starts over. Here a WORD of
        // 0xFFFE is a length, not a tag.
        wide = true;
        byteLength = Get<BYTE>();
        if (byteLength < 0xFF)
            return byteLength;
        wordLength = Get<WORD>();
    }
    // A WORD of 0xFFFF announces the DWORD length.
    if (wordLength < 0xFFFF)
        return wordLength;
    return Get<DWORD>();
}

void CArchive::ReadExactly(std::string& out, std::uint64_t count)
{
    // Grows with the data actually present, so that a damaged length cannot
    // make the reader allocate gigabytes before it meets the end of the file.
    out.reserve(static_cast<size_t>(std::min<std::uint64_t>(count, std::uint64_t(1) << 20)));
    while (count > 0)
    {
        // FillToRead throws endOfFile when the file ends before count bytes have arrived.
        if (m_pos == m_readEnd)
            FillToRead(1);
        const size_t take = static_cast<size_t>(std::min<std::uint64_t>(count, m_readEnd - m_pos));
        out.append(reinterpret_cast<const char*>(m_buffer.get() + m_pos), take);
        m_pos += take;
        count -= take;
    }
}

CArchive& CArchive::operator<<(const CString& value)
{
    const std::string& utf8 = value.ToStdString();
    // A text that code page 1252 holds exactly is stored one byte per character; any other text
    // takes the wide form.
    if (const auto ansi = Utf8ToCp1252Exact(utf8))
    {
        WriteStringLength(ansi->size(), false);
        Write(ansi->data(), static_cast<UINT>(ansi->size()));
        return *this;
    }
    const std::u16string units = Utf8ToUtf16(utf8);
    WriteStringLength(units.size(), true);
    std::string bytes(units.size() * 2, '\0');
    for (size_t i = 0; i < units.size(); ++i)
    {
        bytes[2 * i] = static_cast<char>(units[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(units[i] >> 8);
    }
    Write(bytes.data(), static_cast<UINT>(bytes.size()));
    return *this;
}

CArchive& CArchive::operator>>(CString& value)
{
    bool wide = false;
    const std::uint64_t length = ReadStringLength(wide);
    std::string bytes;
    // In the wide form the length counts UTF-16 units, so twice as many bytes are read.
    ReadExactly(bytes, wide ? 2 * length : length);
    if (!wide)
    {
        value = CString(Cp1252ToUtf8(bytes));
        return *this;
    }
    std::u16string units(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<BYTE>(bytes[2 * i]) | static_cast<BYTE>(bytes[2 * i + 1]) << 8);
    value = CString(Utf16ToUtf8(units));
    return *this;
}
