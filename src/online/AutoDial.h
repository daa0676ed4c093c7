#pragma once
// The system's automatic dialling switch: the current user's "EnableAutodial"
// value of the internet settings. The update check turns it off so that no
// dial-up prompt shows over the saver, and puts it back afterwards.

// Reads the setting, reports in `wasOn` (when given) whether it is on, and,
// unless `readOnly`, writes `on` with the type and size the value has when it
// differs. False when the key or the value cannot be read or written, so a
// system without the value is never switched.
bool SetAutoDial(bool on, bool* wasOn, bool readOnly);
