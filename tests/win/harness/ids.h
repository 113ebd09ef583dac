#pragma once
// The program's window classes, control ids and command ids, as a user of the program sees them.
#include <array>

namespace corvane::e2e {

inline constexpr const char* kFrameClass = "Corvane";  // its title names the document
inline constexpr const char* kDialogClass = "#32770";

namespace field {
inline constexpr std::array<int, 8> kEquations{1000, 1001, 1002, 1003, 1005, 1006, 1007, 1008};
inline constexpr int kXMin = 1022, kXMax = 1026, kYMin = 1021, kYMax = 1025;
inline constexpr int kTStart = 1037, kTStop = 1038;
}  // namespace field

namespace label {
inline constexpr std::array<int, 8> kEquations{1009, 1004, 1010, 1011, 1012, 1013, 1014, 1032};
}

namespace control {
inline constexpr int kGraph = 1030, kHorzScale = 1034, kVertScale = 1035;
inline constexpr int kStatusBar = 1041;  // a child of the frame, not of the panel
inline constexpr int kOptions = 1028, kExport = 1029;  // the panel's buttons
// Everything in the panel's left column: it keeps its place whatever the frame's size.
inline constexpr std::array<int, 37> kLeftColumn{
    1000, 1001, 1002, 1003, 1005, 1006, 1007, 1008, 1022, 1026, 1021, 1025, 1009,
    1004, 1010, 1011, 1012, 1013, 1014, 1032, 1015, 1016, 1017, 1018, 1019, 1020,
    1024, 1027, 1028, 1029, 1033, 1031, 1036, 1037, 1038, 1039, 1040};
}  // namespace control

namespace button {
inline constexpr int kZoomIn = 1015, kZoomOut = 1016, kPlot = 1031;
}

namespace menu {
inline constexpr int kExport = 40001, kOptions = 40003, kImmediate = 40007, kAbout = 40008, kHelp = 40009;
inline constexpr int kCopyGraph = 40024;  // also its accelerator's command
inline constexpr int kPrint = 40036;      // also its accelerator's command
inline constexpr int kExit = 40002, kZoomIn = 40004, kZoomOut = 40005, kPlot = 40010;
inline constexpr int kRectangular = 40017, kParametric = 40018, kPolar = 40019;
inline constexpr int kResetView = 40020;  // also its accelerator's command
inline constexpr int kTrace = 40021, kGrid = 40022, kKeyPoints = 40023, kVariables = 40027;
inline constexpr int kZoomFit = 40028, kEqualScale = 40029, kZoomBox = 40042;
inline constexpr int kPreviousView = 40030, kNextView = 40031;  // also their accelerators' commands
inline constexpr int kNew = 40032, kOpen = 40033, kSave = 40034, kSaveAs = 40035;  // also accelerators' commands
inline constexpr std::array<int, 4> kRecentFiles{40037, 40038, 40039, 40040};
inline constexpr int kTableOfValues = 40025, kIntegral = 40026, kClearIntegral = 40041;
}  // namespace menu

namespace integral {
inline constexpr int kCurve = 1084, kFrom = 1085, kTo = 1086;
}

namespace table {
inline constexpr const char* kTitle = "Table of Values";
inline constexpr int kStart = 1080, kStep = 1081, kList = 1082, kFollow = 1083, kSaveCsv = 1088;
}

namespace accelerator {
inline constexpr int kZoomIn = 40013, kZoomOut = 40014, kPlot = 40015, kImmediate = 40016;
inline constexpr int kCurve1 = 40050;  // Ctrl+1; Ctrl+2 to Ctrl+8 follow
}

// The colour key: the chip of slot i is kFirst + i.
namespace chip {
inline constexpr int kFirst = 1090;
}

// The Variables window's row i: the part's control is kFirstRowId + kRowIdStep * i + the part.
namespace variables {
inline constexpr int kFirstRowId = 1200, kRowIdStep = 10;
inline constexpr int kValue = 0, kSlider = 1, kMin = 2, kMax = 3, kPlay = 4, kName = 5;
}

}  // namespace corvane::e2e
