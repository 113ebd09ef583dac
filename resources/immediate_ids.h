// Ids of the Immediate window's dialog, shared by its resource script and its code.
#pragma once

#define IDD_IMMEDIATE 106
#define IDC_IMMEDIATE_ENTER 1
#define IDC_IMMEDIATE_INPUT 1046
#define IDC_IMMEDIATE_HISTORY 1047
