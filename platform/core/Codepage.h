#pragma once
// Conversions between the program's UTF-8 text and the byte forms of its
// files: document files, RTF protocols, export and print texts are
// Windows-1252, and archive strings may also take a wide form, UTF-16LE. They are used only where such files are
// read or written.
//
// Windows-1252 leaves five bytes undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
// Windows maps them to and from the control characters U+0081 … U+009D of the
// same value, and so do these functions, so that every byte string survives
// a round trip through UTF-8 unchanged.
//
// Text that is not valid UTF-8 (or UTF-16 with a lone surrogate) never makes a
// conversion fail: each bad sequence becomes U+FFFD, the replacement character.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// True when every character of the UTF-8 text has a Windows-1252 byte, so that
// Utf8ToCp1252Exact succeeds. Invalid UTF-8 does not fit.
bool FitsCp1252(std::string_view utf8);

// The Windows-1252 bytes of the UTF-8 text, or nothing when a character has no
// Windows-1252 byte or the text is not valid UTF-8.
std::optional<std::string> Utf8ToCp1252Exact(std::string_view utf8);

// The Windows-1252 bytes of the UTF-8 text, with `replacement` in place of
// each character (or invalid sequence) that Windows-1252 cannot hold.
std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?');

// The UTF-8 text of Windows-1252 bytes. Never fails.
std::string Cp1252ToUtf8(std::string_view cp1252);

// UTF-16 code units of the UTF-8 text.
std::u16string Utf8ToUtf16(std::string_view utf8);

// UTF-8 text of UTF-16 code units.
std::string Utf16ToUtf8(std::u16string_view utf16);

// True when the bytes are valid UTF-8 (lead and continuation bytes; a text
// file that is not is read as Windows-1252).
bool IsValidUtf8(std::string_view bytes);

// The lines of a text without their line ends ("\n" or "\r\n"); a line end
// at the very end starts no further line.
std::vector<std::string> SplitTextLines(std::string_view text);
