#pragma once
// The Settings dialog's newer-version offer and its version label.

#include <windows.h>

struct PageContext;

// Offers a newer release once: records it as offered (entry 76) and asks
// whether to open its download page. True when the user said yes: the page
// has been opened and the dialog ended without saving.
bool RunUpdateNotice(PageContext& context, HWND dialog);

// The version text, or the newer-version notice when a newer release is known.
void ShowVersionLabel(PageContext& context, HWND dialog);
