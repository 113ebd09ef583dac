#pragma once
// Names of the stored preferences and of the key that holds them.
#include <string>
#include <string_view>

#include "graph/graph_options.h"

namespace corvane {

inline constexpr const char* kGraphModeValue = "Graph_Mode";
inline constexpr const char* kBackColorValue = "Back_Color";
inline constexpr const char* kAxisColorValue = "Axis_Color";
inline constexpr const char* kShowAxesValue = "Show_Axes";
inline constexpr const char* kShowGridValue = "Show_Grid";
inline constexpr const char* kLineWidthValue = "Line_Width";
inline constexpr const char* kSmoothCurvesValue = "Smooth_Curves";
inline constexpr const char* kBreakAtJumpsValue = "Break_At_Jumps";
inline constexpr const char* kMinorGridValue = "Minor_Grid";
inline constexpr const char* kAngleUnitValue = "Angle_Unit";
inline constexpr const char* kResultFormatValue = "Result_Format";
inline constexpr const char* kShowImmediateValue = "Show_Imm";
inline constexpr const char* kExportFilterValue = "Export_Filter";  // the save dialog's type chosen last
inline constexpr const char* kHiddenCurvesValue = "Hidden_Curves";  // bit i: slot i is hidden
inline constexpr const char* kMainWindowPlacement = "Main_Window_Dim";
inline constexpr const char* kImmediateWindowPlacement = "Imm_Window_Dim";

// "Graph_Color_1" to "Graph_Color_8" for graph 1 to 8.
std::string GraphColorValueName(int graphNumber);

// The view kept between runs.
inline constexpr const char* kXMinValue = "X_Min";
inline constexpr const char* kXMaxValue = "X_Max";
inline constexpr const char* kYMinValue = "Y_Min";
inline constexpr const char* kYMaxValue = "Y_Max";
inline constexpr const char* kTStartValue = "T_Start";
inline constexpr const char* kTStopValue = "T_Stop";
inline constexpr const char* kZoomFactorValue = "Zoom_Factor";
// The Table of Values: its start, step and Follow view.
inline constexpr const char* kTableStartValue = "Table_Start";
inline constexpr const char* kTableStepValue = "Table_Step";
inline constexpr const char* kTableFollowValue = "Table_Follow";
// "Equation_1" to "Equation_8" for slot 1 to 8: the texts shown at exit.
std::string EquationValueName(int slotNumber);
// Each mode's own texts, the one shown included: "Rectangular_Equation_1", "Parametric_Equation_1",
// "Polar_Equation_1" and so on to 8.
std::string ModeEquationValueName(GraphMode mode, int slotNumber);

// The variables kept between runs: "Variable_Count", and "Variable_<n>_Name", "_Value", "_Min" and
// "_Max" for variable n from 1.
inline constexpr const char* kVariableCountValue = "Variable_Count";
enum class KeptVariablePart { Name, Value, Min, Max };
std::string KeptVariableValueName(int number, KeptVariablePart part);

// The documents: the one open at exit (empty when it was untitled) and the recent files.
inline constexpr const char* kLastDocumentValue = "Last_Document";
// "Recent_File_1" to "Recent_File_4", most recent first.
std::string RecentFileValueName(int number);

enum class PlacementPart { Left, Top, Width, Height };

// The base name of a placement followed by "_x", "_y", "_dx" or "_dy".
std::string PlacementValueName(std::string_view baseName, PlacementPart part);

// Software\<company>\<product>\<major version>.x
std::string PreferencesKeyPath(std::string_view company, std::string_view productName,
                               std::string_view majorVersion);

}  // namespace corvane
