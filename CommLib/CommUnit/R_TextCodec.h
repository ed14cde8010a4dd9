// Conversions between UTF-8 (the system's strings), UTF-16 and Windows-1250,
// the single-byte code page of the Czech systems survey files come from.
#pragma once

#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view s);

// Appends the UTF-8 form of a code point (invalid ones as U+FFFD).
void AppendUtf8(std::string& out, char32_t cp);

// Decodes the code point at pos and advances pos past it; an invalid sequence
// yields U+FFFD and advances by one byte.
char32_t NextUtf8(std::string_view s, size_t& pos);

// Windows-1250 bytes to UTF-8. The five bytes the code page leaves undefined
// map to the C1 controls of the same value, so nothing is lost.
std::string Cp1250ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1250; characters the code page lacks become '?'.
std::string Utf8ToCp1250(std::string_view text);

// UTF-16 bytes (without byte-order mark) to UTF-8; unpaired surrogates and a
// trailing odd byte become U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

// UTF-8 bytes with every invalid sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view bytes);

// The text of a file's bytes: a UTF-16 LE or BE byte-order mark selects
// UTF-16; a UTF-8 byte-order mark selects UTF-8 (dropped; invalid sequences
// become U+FFFD); without a mark, UTF-8 when the bytes are valid UTF-8, else
// Windows-1250.
std::string DecodeTextBytes(std::string bytes);
