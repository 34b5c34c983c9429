#pragma once
// CArchive: the framework's buffered binary stream over a CFile, in which the
// document file and the print settings file are written.
//
// Layout, independent of the host: every value little-endian, no alignment,
// no padding, no tags. bool is one byte (written 0 or 1; any non-zero byte
// reads as true), BYTE 1, WORD 2, int/LONG/BOOL and DWORD/UINT 4, double 8
// bytes (IEEE 754, bit pattern kept). There are deliberately no operators for
// `long` or `size_t`, whose width differs between hosts: such a value does not
// compile and must be cast to a fixed-width type.
//
// Strings (CString) are length-prefixed, with the length n in bytes:
//   n < 255          one byte n
//   255 … 65533      0xFF, WORD n
//   65534 and more   0xFF, WORD 0xFFFF, DWORD n
// followed by the n bytes of the text in Windows-1252. A text that Windows-1252
// cannot hold is written in the tagged wide form: 0xFF, WORD 0xFFFE, then the
// length in UTF-16 units in the same scheme, then the UTF-16LE units. Readers
// accept both forms.
//
// Every field access checks the direction: reading a storing archive throws
// CArchiveException::writeOnly, writing a loading one readOnly. Reading past
// the end of the data throws endOfFile, also inside a string. Failures of the
// file itself come through as CFileException.
//
// Buffering: values are gathered in (or taken from) a buffer of 4096 bytes,
// and only a value that does not fit in what is left of the buffer goes the
// slow way through the file.

#include "platform/core/Exception.h"
#include "platform/core/File.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

class CArchiveException : public CException
{
public:
    enum
    {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
    };

    explicit CArchiveException(int cause = none, const char* archiveName = nullptr);

    std::string GetErrorMessage() const override;

    int m_cause;
    CString m_strFileName; // the archive's file, empty when not known
};

[[noreturn]] void AfxThrowArchiveException(int cause, const char* archiveName = nullptr);

class CArchive
{
public:
    enum Mode : UINT
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2, // the destructor does not write the buffer out
    };
    enum
    {
        nDefaultBufSize = 4096,
        nMinBufSize = 128,
    };

    // The archive reads or writes the open file `pFile` from its current
    // position; it does not own or close the file. Buffers smaller than
    // nMinBufSize are enlarged to it.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = nDefaultBufSize);
    // Closes the archive, writing out a storing archive's buffer, unless it
    // was opened with bNoFlushOnDelete or is destroyed by an exception.
    // Errors cannot be reported here: call Close to learn of them.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    // Raw bytes. Read returns how many were read, fewer only at the end of
    // the data; Write writes all of them.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    // Storing: writes the buffer to the file. Loading: sets the file's
    // position back to what the archive has consumed and empties the buffer.
    void Flush();
    // Flushes and detaches from the file; the file stays open.
    void Close();
    // Detaches from the file without writing the buffer and without throwing.
    void Abort();

    // --- storing ---------------------------------------------------------------
    CArchive& operator<<(bool value) { return Put<BYTE>(value ? 1 : 0); }
    CArchive& operator<<(BYTE value) { return Put(value); }
    CArchive& operator<<(WORD value) { return Put(value); }
    CArchive& operator<<(LONG value) { return Put(static_cast<DWORD>(value)); } // also int and BOOL
    CArchive& operator<<(DWORD value) { return Put(value); }                    // also UINT
    CArchive& operator<<(double value) { return Put(std::bit_cast<std::uint64_t>(value)); }
    CArchive& operator<<(const CString& value);
    // A literal or C string is a string too, not the bool its pointer would
    // otherwise convert to.
    CArchive& operator<<(const char* value) { return *this << CString(value); }

    // --- loading ----------------------------------------------------------------
    CArchive& operator>>(bool& value)
    {
        value = Get<BYTE>() != 0;
        return *this;
    }
    CArchive& operator>>(BYTE& value) { return GetInto(value); }
    CArchive& operator>>(WORD& value) { return GetInto(value); }
    CArchive& operator>>(LONG& value)
    {
        value = static_cast<LONG>(Get<DWORD>());
        return *this;
    }
    CArchive& operator>>(DWORD& value) { return GetInto(value); }
    CArchive& operator>>(double& value)
    {
        value = std::bit_cast<double>(Get<std::uint64_t>());
        return *this;
    }
    CArchive& operator>>(CString& value);

private:
    template <class T> CArchive& Put(T value)
    {
        // m_writeEnd is 0 unless the archive is storing and open, so a wrong
        // direction or a closed archive always takes the checked slow path.
        if (m_pos + sizeof(T) > m_writeEnd)
            MakeRoomToWrite(sizeof(T));
        StoreLittleEndian(m_buffer.get() + m_pos, value);
        m_pos += sizeof(T);
        return *this;
    }
    template <class T> T Get()
    {
        // m_readEnd is 0 unless the archive is loading and open.
        if (m_pos + sizeof(T) > m_readEnd)
            FillToRead(sizeof(T));
        const T value = LoadLittleEndian<T>(m_buffer.get() + m_pos);
        m_pos += sizeof(T);
        return value;
    }
    template <class T> CArchive& GetInto(T& value)
    {
        value = Get<T>();
        return *this;
    }

    template <class T> static void StoreLittleEndian(BYTE* p, T value)
    {
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(p, &value, sizeof(T));
        else
            for (size_t i = 0; i < sizeof(T); ++i)
                p[i] = static_cast<BYTE>(value >> (8 * i));
    }
    template <class T> static T LoadLittleEndian(const BYTE* p)
    {
        T value;
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(&value, p, sizeof(T));
        else
        {
            value = 0;
            for (size_t i = 0; i < sizeof(T); ++i)
                value |= static_cast<T>(static_cast<T>(p[i]) << (8 * i));
        }
        return value;
    }

    // Slow paths: check direction and state, then flush or refill so that
    // `size` bytes fit (storing) or are available (loading).
    void MakeRoomToWrite(size_t size);
    void FillToRead(size_t size);
    void CheckStoring() const;
    void CheckLoading() const;
    [[noreturn]] void Throw(int cause) const;
    void WriteBuffer();

    void WriteStringLength(std::uint64_t length, bool wide);
    std::uint64_t ReadStringLength(bool& wide);
    // Appends exactly `count` bytes to `out`, or throws endOfFile.
    void ReadExactly(std::string& out, std::uint64_t count);

    CFile* m_pFile;
    UINT m_nMode;
    CString m_strFileName;
    size_t m_bufSize;
    std::unique_ptr<BYTE[]> m_buffer;
    size_t m_pos = 0;      // next byte to read or write
    size_t m_readEnd = 0;  // loading: end of the valid data in the buffer
    size_t m_writeEnd = 0; // storing: m_bufSize
    int m_uncaughtAtStart;
};
