#pragma once
// The modal, tabbed Settings dialog of the configuration run: the effect's
// page first, then the music, general and About pages. OK saves every
// option, Cancel (also Escape, Enter and the close button) saves nothing.
//
// The steps here work on the dialog's own state and the pages; the host's
// dialog method calls them in message order and adds the loading, saving and
// the effect's hooks between them.

#include <windows.h>

#include "config/SettingsDialogState.h"
#include "config/SettingsPage.h"

// Runs the modal dialog with the procedure that forwards to the host (param
// is its creation parameter); returns when it ends: 1 after OK, 2 after
// Cancel, 0 when the user chose to visit the newer release's page.
INT_PTR RunSettingsDialog(HINSTANCE instance, HWND owner, DLGPROC procedure, LPARAM param);

// The first WM_INITDIALOG of the process is the dialog's own: it sets up the
// dialog and its tab strip, whose pages get the same procedure and
// parameter; the pages' come later and change nothing.
void InitSettingsDialog(SettingsDialogState& state, HWND dialog, DLGPROC procedure, LPARAM param);

// Before the options are loaded: the dialog's own pages with their tooltips.
void AddDialogPages(SettingsDialogState& state);
// After they are loaded: the newer-version offer, the caption, the version
// label and the pages' controls. True when the offer has ended the dialog.
bool ShowLoadedOptions(PageContext& context, HWND dialog);

// Every message first: the help mode and the tab strip's page changes.
void ObserveDialogMessage(SettingsDialogState& state, HWND window, UINT message, LPARAM lParam);
// The standard arrow wherever no page shows a cursor of its own.
void ResetDialogCursor();
// A WM_COMMAND of the dialog or a page: OK and Cancel end the dialog (the
// host saves before OK does), other commands go to the pages.
void OnDialogCommand(PageContext& context, HWND window, WPARAM wParam);
// WM_DESTROY of the dialog or a page.
void OnDialogDestroy(SettingsDialogState& state, HWND window);
