#pragma once
// The small operations every page of the Settings dialog uses on its
// controls: check boxes, drop-down lists, the hand cursor over colour
// swatches and the click that a swatch passes on, swatch painting, the
// system colour chooser, formatted control texts and the themed page
// background.

#include <windows.h>

// Initialises the common-control classes of the Settings dialog: once when
// the program starts and again when the dialog is built.
void InitDialogControls();

// Checked when number is non-zero.
void SetCheck(HWND window, int control, int number);
bool IsChecked(HWND window, int control);

// Empties the combo box and adds the texts of the null-terminated list in
// order, then selects index. Without a list it returns -1; else the
// selection result.
LRESULT FillCombo(HWND window, int control, const char* const* texts, int index);

// Adds text at the end and selects it when select is set. Unless duplicates
// are allowed, nothing is added and the result is -1 when an entry beginning
// with the text exists (case-insensitive). Otherwise the new entry's index.
LRESULT AddComboText(HWND window, int control, const char* text, bool select, bool allowDuplicates);

// Selects entry 0 when nothing is selected; returns the previous selection.
LRESULT SelectFirstIfNone(HWND window, int control);
// Selects the last entry (entry 0 of an empty list).
void SelectLastEntry(HWND window, int control);
// The selected entry's text; false with no selection.
bool SelectedComboText(HWND window, int control, char* text, int capacity);

// The mouse cursor lies in the control's client rectangle.
bool CursorInControl(HWND control);
// Over a visible control, shows the system's hand cursor; true when it did.
bool HoverHandCursor(HWND control);
// When the cursor is over that visible control, sends the window a command
// from it (notification 0, no control handle); true when it did.
bool ClickThrough(HWND window, int control);

// Fills, in window's client coordinates, the area of the control's client
// rectangle with the colour.
void PaintSwatch(HWND window, HDC dc, int control, COLORREF color);
// Runs the colour chooser at the colour; keeps the chosen colour (or the
// start colour when cancelled) and redraws the window at once.
void PickColor(HWND window, COLORREF& color);

// Formats into 1024 bytes (longer output is cut) and sets the control's text.
void SetItemTextF(HWND window, int control, const char* format, ...);

// Gives the window the themed tab-page background where the visual-style
// library has it; otherwise the plain dialog background stays.
void EnableThemeTexture(HWND window);
