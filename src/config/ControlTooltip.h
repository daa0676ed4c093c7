#pragma once
// Tooltips that belong to one control each: the tooltip window's handle is
// kept in the control's window user data, so the help mode of the dialog can
// find a control's tooltip and show it at once.

#include <windows.h>

#include <span>

// One row of a page's tooltip table.
struct PageTooltip {
  int control;
  const char* (*text)();  // an encoded text
};

// Creates the control's tooltip with the text; false when it could not be made.
bool AttachTooltip(HWND window, int control, const char* text);
// The tooltips of a page's table, each with its decoded text.
void AttachPageTooltips(HWND page, std::span<const PageTooltip> tooltips);

// The tooltip of a control, or null.
HWND ControlTooltip(HWND control);

// Help mode: the tooltip shows at once while the mouse rests on the control.
void ShowTooltipAtOnce(HWND tooltip);
// Back to the normal timing of every tooltip.
void RestoreTooltipTiming(HWND tooltip);
