// Ids of the program's resources, shared by the resource script and the code.
#pragma once

// Resources
#define IDD_PANEL 101
#define IDR_MAIN_MENU 103
#define IDR_ACCELERATORS 104
#define IDI_APP_ICON 113

// Panel controls
#define IDC_EQUATION_1 1000
#define IDC_EQUATION_2 1001
#define IDC_EQUATION_3 1002
#define IDC_EQUATION_4 1003
#define IDC_LABEL_2 1004
#define IDC_EQUATION_5 1005
#define IDC_EQUATION_6 1006
#define IDC_EQUATION_7 1007
#define IDC_EQUATION_8 1008
#define IDC_LABEL_1 1009
#define IDC_LABEL_3 1010
#define IDC_LABEL_4 1011
#define IDC_LABEL_5 1012
#define IDC_LABEL_6 1013
#define IDC_LABEL_7 1014
#define IDC_ZOOM_IN 1015
#define IDC_ZOOM_OUT 1016
#define IDC_Y_LABEL 1017
#define IDC_X_LABEL 1018
#define IDC_MIN_LABEL 1019
#define IDC_MAX_LABEL 1020
#define IDC_Y_MIN 1021
#define IDC_X_MIN 1022
#define IDC_RANGE_GROUP 1024
#define IDC_Y_MAX 1025
#define IDC_X_MAX 1026
#define IDC_EQUATIONS_GROUP 1027
#define IDC_OPTIONS 1028
#define IDC_EXPORT 1029
#define IDC_GRAPH 1030
#define IDC_PLOT 1031
#define IDC_LABEL_8 1032
#define IDC_BUTTONS_GROUP 1033
#define IDC_HORZ_SCALE 1034
#define IDC_VERT_SCALE 1035
#define IDC_STEP_GROUP 1036
#define IDC_T_START 1037
#define IDC_T_STOP 1038
#define IDC_START_LABEL 1039
#define IDC_STOP_LABEL 1040

// The colour key: one chip per slot, between its label and its field
#define IDC_CHIP_1 1090
#define IDC_CHIP_2 1091
#define IDC_CHIP_3 1092
#define IDC_CHIP_4 1093
#define IDC_CHIP_5 1094
#define IDC_CHIP_6 1095
#define IDC_CHIP_7 1096
#define IDC_CHIP_8 1097

// Frame controls
#define IDC_STATUS_BAR 1041

// Menu items
#define IDM_EXPORT 40001
#define IDM_COPY_GRAPH 40024  // also the command of its accelerator
#define IDM_PRINT 40036  // also the command of its accelerator
#define IDM_EXIT 40002
#define IDM_OPTIONS 40003
#define IDM_ZOOM_IN 40004
#define IDM_ZOOM_OUT 40005
#define IDM_IMMEDIATE 40007
#define IDM_ABOUT 40008
#define IDM_HELP 40009
#define IDM_PLOT 40010
#define IDM_RECTANGULAR 40017
#define IDM_PARAMETRIC 40018
#define IDM_POLAR 40019
#define IDM_RESET_VIEW 40020  // also the command of its accelerator
#define IDM_TRACE 40021
#define IDM_GRID 40022
#define IDM_KEY_POINTS 40023
#define IDM_VARIABLES 40027
#define IDM_ZOOM_FIT 40028
#define IDM_EQUAL_SCALE 40029
#define IDM_PREVIOUS_VIEW 40030  // also the command of its accelerator
#define IDM_NEXT_VIEW 40031      // also the command of its accelerator
#define IDM_ZOOM_BOX 40042
// The document commands; New, Open and Save are also the commands of their accelerators.
#define IDM_NEW 40032
#define IDM_OPEN 40033
#define IDM_SAVE 40034
#define IDM_SAVE_AS 40035
// The recent files, most recent first: IDM_RECENT_FILE_1 + 0 to 3.
#define IDM_RECENT_FILE_1 40037
#define IDM_RECENT_FILE_4 40040
#define IDM_TABLE_OF_VALUES 40025
#define IDM_INTEGRAL 40026
#define IDM_CLEAR_INTEGRAL 40041

// Accelerator commands
#define IDA_EXPORT 40011
#define IDA_ZOOM_IN 40013
#define IDA_ZOOM_OUT 40014
#define IDA_PLOT 40015
#define IDA_IMMEDIATE 40016
// Ctrl+1 to Ctrl+8: hide or show curve 1 to 8
#define IDA_CURVE_1 40050
#define IDA_CURVE_2 40051
#define IDA_CURVE_3 40052
#define IDA_CURVE_4 40053
#define IDA_CURVE_5 40054
#define IDA_CURVE_6 40055
#define IDA_CURVE_7 40056
#define IDA_CURVE_8 40057
