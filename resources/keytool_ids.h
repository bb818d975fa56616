// The identifiers QdKey's resources and code share. Plain #defines, so that
// windres reads this file as well as C++ does.
#pragma once

#define IDI_QDKEY 128

// The key list window.
#define IDD_KEY_LIST 300
#define IDC_KEY_LIST 1000
#define IDC_KEY_CHANGE 1006
#define IDC_KEY_ADD 1007
#define IDC_KEY_DELETE 1008
#define IDC_KEY_APPLY 1009

// The key edit dialog.
#define IDD_KEY_EDIT 301
#define IDC_EDIT_COMMANDS 1000
#define IDC_EDIT_KEY 1001
#define IDC_EDIT_SHIFT 1002
#define IDC_EDIT_CTRL 1003
#define IDC_EDIT_OPTION 1004
#define IDC_EDIT_BROWSE 1005
#define IDC_EDIT_ALT 1010
#define IDC_EDIT_NOTE 1011
#define IDC_EDIT_OPTION2 1012
#define IDC_EDIT_MACROS 1013
#define IDC_EDIT_CLOSE 1015
#define IDC_EDIT_BOUND 1016
