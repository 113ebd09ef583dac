// Ids of the Variables window, shared by its resource script and its code. Row i (from 0) of the
// window has the controls kVariableRowFirstId + 10 * i + the part (see variables_window.h).
#pragma once

#define IDD_VARIABLES 130
#define IDC_VARIABLES_NAME_HEADER 1190
#define IDC_VARIABLES_VALUE_HEADER 1191
#define IDC_VARIABLES_MIN_HEADER 1192
#define IDC_VARIABLES_MAX_HEADER 1193
#define IDC_VARIABLES_HINT 1194
