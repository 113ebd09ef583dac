// Ids of the Help and About boxes and of the Help text, shared by the templates and the code.
#pragma once

#define IDD_ABOUT 107
#define IDD_HELP 114
#define IDR_HELP_TEXT 115

#define IDC_WEB_BUTTON 1034
#define IDC_HELP_TEXT 1069
