// Ids of the Table of Values window, shared by its template and the code.
#pragma once

#define IDD_VALUE_TABLE 121

#define IDC_TABLE_START 1080
#define IDC_TABLE_STEP 1081
#define IDC_TABLE_LIST 1082
#define IDC_TABLE_FOLLOW 1083
#define IDC_TABLE_SAVE_CSV 1088
#define IDC_TABLE_START_LABEL 1092
#define IDC_TABLE_STEP_LABEL 1093
