// Ids of the Integral dialog, shared by its template and the code.
#pragma once

#define IDD_INTEGRAL 120

#define IDC_INTEGRAL_CURVE 1084
#define IDC_INTEGRAL_FROM 1085
#define IDC_INTEGRAL_TO 1086
#define IDC_INTEGRAL_CURVE_LABEL 1089
#define IDC_INTEGRAL_FROM_LABEL 1090
#define IDC_INTEGRAL_TO_LABEL 1091
