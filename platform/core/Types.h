#pragma once
// The fixed-width integer names the program's file formats and interfaces are
// written in. Their widths are those of 32-bit Windows, whatever the host's
// `long` is, because the document file and the archive layout depend on them.

#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = std::uint32_t;
using BOOL = std::int32_t;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
