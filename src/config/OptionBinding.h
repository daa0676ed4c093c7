#pragma once
// The Settings dialog's controls bound to an option struct through a page's
// bindings (config/ControlBinding.h): filling puts every bound option into
// its control, reading takes one control back. Controls that the page does
// not have are left out. Lists keep the entries the page gave them; swatches
// are painted and chosen by the page itself. An edit of a wide text shows
// and takes any Unicode, kept as UTF-8 in the option.

#include <windows.h>

#include "config/ControlBinding.h"

// Puts the bound options from options into the page's check boxes, list
// selections, edits and sliders with their value texts.
void FillBoundControls(PageBinding binding, HWND page, const void* options);

// A WM_COMMAND from control with the notification code: reads a check box,
// list or edit back into its option once its notification has come. True
// when the page binds the control as one of those, read or not.
bool ReadBoundControl(PageBinding binding, HWND page, int control, int code, void* options);

// WM_HSCROLL: reads every slider's position back into its option, then puts
// the options back on the sliders and their value texts.
void ReadBoundSliders(PageBinding binding, HWND page, void* options);

// The colour reference of a swatch's option; null when the control is no swatch.
COLORREF* SwatchColor(PageBinding binding, int control, void* options);
