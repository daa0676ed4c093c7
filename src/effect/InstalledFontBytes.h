#pragma once
// The bytes of an installed font face as GDI has it, read with GetFontData,
// for FreeType to draw from: a face of a collection (.ttc) comes as the
// whole collection and the face's number in it, any other face as its file
// with number 0. Only the named face itself is read, never the stand-in GDI
// picks for a name it does not have.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

bool InstalledFontBytes(const std::wstring& face, LONG weight, bool italic, std::vector<std::uint8_t>& bytes,
                        int& faceIndex);
