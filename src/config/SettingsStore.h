#pragma once
// The settings store: one registry key of the current user, values named
// "%03d_%03d" after a group and an index. Integers are REG_DWORD, floats the
// four bytes of the float as REG_BINARY, texts REG_SZ with their terminator.
// Reads check only the size of the stored data, not its type, except for
// the texts kept as Unicode (ExchangeWideText), which are checked whole.

#include <windows.h>

#include <cstdint>
#include <string>

#include "config/OptionTable.h"

// Reads or writes one value of an open key. Exactly one data argument is used,
// the first given in the order integer, float, text; with none, nothing
// happens and the result is true. A failed read leaves the data as it was.
bool ExchangeValue(bool save, HKEY key, int group, int index, std::int32_t* integer, float* real, char* text,
                   int capacity);

// Reads or writes one text kept as Unicode: UTF-8 of at most capacity bytes
// (terminator included) in memory, a REG_SZ of UTF-16 in the store, written
// and read with the wide API so that no code page stands between. A load
// leaves the text as it was when there is no such value; any other stored
// value that is not a REG_SZ of valid UTF-16 whose UTF-8 fits the field
// makes it empty, and so does a save of a field that is not valid UTF-8.
// True when the value was exchanged as it is.
bool ExchangeWideText(bool save, HKEY key, int group, int index, char* text, int capacity);

// Reads or writes every stored option of the table in object, in table
// order, each at firstEntry plus its entry. A value that cannot be exchanged does not stop
// the others. A loaded float that does not fit its option gets its default.
void ExchangeOptionTable(bool save, HKEY key, int group, int firstEntry, OptionTable table, void* object);

// Opens root\subKeyPath (creating it when saving; a load never creates it),
// exchanges one value if a data argument is given, closes the key.
bool AccessStoredValue(bool save, HKEY root, const char* subKeyPath, int group, int index, std::int32_t* integer,
                       float* real, char* text, int capacity);

// Whether root\subKeyPath holds the value at all, whatever its type and size.
bool StoredValueExists(HKEY root, const char* subKeyPath, int group, int index);

// The sub-key path of the settings key under HKEY_CURRENT_USER, decoded from
// its constant at each call.
std::string SettingsKeyPath();
