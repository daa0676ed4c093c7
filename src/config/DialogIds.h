#pragma once
// Resource ids of the Settings dialog, its pages and their controls, shared by
// the resource script and the code. Plain macros, so that the resource
// compiler reads them too.

#define IDI_PROGRAM 100

// Dialog templates.
#define IDD_ABOUT_PAGE 102
#define IDD_SETTINGS 106
#define IDD_GENERAL_PAGE 110
#define IDD_EFFECT_PAGE 111
#define IDD_MUSIC_PAGE 2007

// The dialog itself.
#define IDC_TABS 1001
#define IDC_VERSION_LABEL 1057

// The general options page.
#define IDC_SUPPORT_POWER_DOWN 1002
#define IDC_SHOW_FRAME_RATE 1003
#define IDC_SHOW_DATE_TIME 1004
#define IDC_FADE_ON_OPEN 1006
#define IDC_ESCAPE_ONLY 1007
#define IDC_FADE_ON_CLOSE 1008
#define IDC_RESOLUTION 1022
#define IDC_REFRESH_RATE 1023
#define IDC_COLOR_DEPTH 1024
#define IDC_USE_DISPLAY_MODE 1070
#define IDC_OTHER_OPTIONS 1072
#define IDC_FRAME_RATE 1147

// The effect's page.
#define IDC_RESET_DEFAULTS 3
#define IDC_FALL_SPEED_TEXT 1025
#define IDC_DENSITY_TEXT 1026
#define IDC_CHARACTER_SET 1056
#define IDC_MESSAGE_LINE1 1058
#define IDC_SPARKS 1059
#define IDC_MESSAGE_LINE2 1061
#define IDC_GLYPH_3D 1063
#define IDC_BACKGROUND_NOISE 1064
#define IDC_BACKGROUND_LINES 1065
#define IDC_HALLUCINOGENIC 1066
#define IDC_GLYPH_ROTATION 1067
#define IDC_ZOOM_SPEED 1069
#define IDC_ZOOM_SPEED_TEXT 1071
#define IDC_FALL_SPEED 1113
#define IDC_DENSITY 1114
#define IDC_BASE_COLOR_LABEL 1119
#define IDC_HIGHLIGHT_COLOR_LABEL 1120
#define IDC_BACKGROUND_COLOR_LABEL 1121
#define IDC_NOISE_COLOR_LABEL 1122
#define IDC_BASE_COLOR 1123
#define IDC_HIGHLIGHT_COLOR 1124
#define IDC_BACKGROUND_COLOR 1125
#define IDC_NOISE_COLOR 1126
// The custom character set's group of the effect's page.
#define IDC_CUSTOM_GROUP 1130
#define IDC_CUSTOM_HINT 1131
#define IDC_CUSTOM_SOURCE 1132
#define IDC_CUSTOM_CHARACTERS_LABEL 1133
#define IDC_CUSTOM_CHARACTERS 1134
#define IDC_CUSTOM_FONT 1135
#define IDC_CUSTOM_FONT_NAME 1136
#define IDC_CUSTOM_PICTURE 1137
#define IDC_CUSTOM_PICTURE_NAME 1138
#define IDC_CUSTOM_PREVIEW 1139
#define IDC_CUSTOM_NOTE 1140

// The music page. Clear shares its id with the effect page's 3D-glyph list.
#define IDC_MUSIC_PATH 1060
#define IDC_MUSIC_BROWSE 1062
#define IDC_MUSIC_CLEAR 1063

// The About page.
#define IDC_ABOUT_LINK 1052
#define IDC_ABOUT_TEXT 1054
