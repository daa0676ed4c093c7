#pragma once
// Opening links: through the shell, which hands each kind of link to the
// program registered for it, and through the registered web browser's
// command line when the shell cannot.

// Opens the link with the shell's "open" verb; when that fails, in the web
// browser (without waiting). True when a program was started.
bool OpenUrl(const char* target);

// Starts the registered web browser with the link; with `wait`, returns only
// when that browser process has ended. On failure a message box asks the user
// to visit the link themselves, and the result is false.
bool OpenUrlInBrowser(const char* target, bool wait);
