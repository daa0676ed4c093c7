#pragma once
// One page of the Settings dialog that the dialog builds itself (the
// effect's page is added by the effect): its template, its title, the
// tooltips of its controls, how it is filled once the options are loaded and
// the commands it handles. The dialog builds MusicPage(), GeneralPage() and
// AboutPage() in this tab order after the effect's page, so a page slots in
// through its own description without changes to the dialog.

#include <windows.h>

#include <functional>
#include <span>
#include <string>

#include "config/ControlTooltip.h"
#include "config/GeneralOptions.h"
#include "config/SettingsDialogState.h"

// What the pages work on: the general options they edit, the dialog they
// sit in, and the running program's version text.
struct PageContext {
  GeneralOptions& options;
  SettingsDialogState& dialog;
  std::function<std::string()> versionText;
};

struct SettingsPage {
  const char* (*title)();  // an encoded text
  int templateId;
  std::span<const PageTooltip> tooltips;
  // Puts the loaded options into the page's controls.
  void (*fill)(PageContext& context, HWND page);
  // A WM_COMMAND that reached window (the dialog or a page); true when the page handled it.
  bool (*command)(PageContext& context, HWND window, int control, int code);
};

const SettingsPage& MusicPage();
const SettingsPage& GeneralPage();
const SettingsPage& AboutPage();
