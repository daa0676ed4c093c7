/*
 * Pads numbers to three digits without cutting longer ones: 7 and 1234 give "007_1234".
 */
#include "config/ValueName.h"

#include "COMMON/EncodedText.h"
#include "COMMON/FormattedText.h"

std::string SettingsValueName(int group, int index) { return FormatEncoded(ENCODED_TEXT("%03d_%03d"), group, index); }
