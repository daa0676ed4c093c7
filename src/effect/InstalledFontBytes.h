#pragma once
// The bytes of an installed font as GDI has it, for FreeType to draw from:
// the face of that name, weight and style is made with CreateFontIndirectW
// and read back with GetFontData. A face inside a collection (.ttc) comes as
// the whole collection and its number in it, since the face's own tables
// hold offsets into the whole file; any other face as its file with number
// 0. Only the named face counts: when the system would draw another in its
// place (a name it does not have, a face removed since it was chosen),
// there are no bytes.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// weight as LOGFONT's lfWeight; 0 asks for the regular face.
bool InstalledFontBytes(const std::wstring& face, LONG weight, bool italic, std::vector<std::uint8_t>& bytes,
                        int& faceIndex);
