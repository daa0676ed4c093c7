#pragma once
// The module's settings description: the XML that XScreenSaver's settings
// dialog reads for each module (a slider or spin box for each number, a list
// for each choice, a check box for each switch, a text field for each text
// and colour), made from the flag table with its ranges and defaults.

#include <string>

std::string SettingsXml();
