#pragma once
// Resource and control numbers of qvupdate, shared by its resource script
// and its code (hence plain macros: the resource compiler reads them too).

#define IDD_SIGN_UP 101
#define IDI_SIGN_UP 102

#define IDC_NAME 1000
#define IDC_EMAIL 1001
#define IDC_INVITATION 1003
#define IDC_NAME_LABEL 1004
#define IDC_EMAIL_LABEL 1005
#define IDC_PRIVACY_NOTE 1006
#define IDC_PROGRESS 1007
