#pragma once
// The program's single object: owns the windows, the canvas and the graph state for the whole run.
// Window procedures reach it through GetApplication.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "app/win/dib_canvas.h"
#include "app/win/key_points_window.h"
#include "app/win/trace_input.h"
#include "app/win/value_table_window.h"
#include "app/win/layout_rules.h"
#include "app/win/panel_focus.h"
#include "app/win/print_setup.h"
#include "app/win/product_info.h"
#include "app/win/variables_window.h"
#include "console/win/immediate_window.h"
#include "document/win/documents.h"
#include "graph/click_watch.h"
#include "graph/graph.h"
#include "graph/mode_equations.h"
#include "graph/trace_cursor.h"
#include "graph/zoom_box.h"
#include "settings/export_name.h"
#include "settings/frame_size_rules.h"

namespace corvane {

class Application final : public ProductInfo, public GraphHost, public DocumentHost {
 public:
  Application() = default;
  // Destroys the frame (and with it the panel and its controls) before the members go.
  ~Application() override;

  const char* Company() const override { return "Ostrelin"; }
  const char* WebAddress() const override { return "www.ostrelin.com"; }
  const char* ProductName() const override { return "Corvane"; }
  const char* Version() const override { return "1.0"; }
  const char* MajorVersion() const override { return "1"; }
  const char* Title() const override { return "Corvane 1.0"; }
  const char* ProductId() const override { return "1"; }

  void SetInstance(HINSTANCE moduleInstance);
  // Start, then the message loop; a failed start shows the start-up failure box instead.
  void Run();
  // Registers the classes, creates and shows the windows; false at the first failed step.
  bool Start();

  // The File menu's document commands; Exit (the menu's and the frame's close) asks first when a
  // named document has unsaved changes.
  void New();
  void Open();
  void Save();
  void SaveAs();
  void OpenRecent(int index);
  void OpenDropped(HDROP drop);
  void Exit();
  // DocumentHost; PutDocument places a document without drawing it.
  Document CurrentDocument() const override;
  void ShowDocument(const Document& document) override;
  void PutDocument(const Document& document);

  // The plot command and its parts.
  void Plot();
  // The texts of the eight equation fields, as read.
  EquationTexts EquationFieldTexts() const;
  bool ReadRange();
  bool ReadStep();
  // "Invalid range", then the focus on field with its text selected.
  void RefuseRangeField(int field);
  bool UpdateEquations();

  // Labels, t fields, menu mark; when the mode changes, the equations of the mode left are kept
  // and those of the mode entered come back (as start-up takes them back). Draws nothing.
  void SetGraphMode(GraphMode mode);
  // Hides a shown curve (slot, or parametric pair) or shows a hidden one, and redraws.
  void ToggleCurve(int curve);
  // The colour key follows the mode, the colours and the hidden curves.
  void ShowChips();
  // The grid option with the check mark of its menu item. Draws nothing.
  void SetShowGrid(bool show);
  void ToggleGrid();

  // Fits the panel to the frame and the graph and bars to the panel, then replots.
  void SizeChanged();

  // Copies the canvas to the graph control, with the trace cursor over it when trace is on.
  void ShowGraph();
  // A WM_MOUSEWHEEL with the pointer over the graph, where no other window covers it: zooms about
  // the pointer. False for a wheel anywhere else.
  bool ZoomByWheel(const MSG& message);

  // Trace mode (Graph menu, F3, a click on the graph, a key point).
  void ToggleTrace();
  void StartTraceAt(int x, int y);
  void StartTraceOn(const KeyPoint& point);
  // Ends it; the control that had the focus before gets it back.
  void StopTrace();
  void MoveTrace(TraceStep step);
  // To exactly that x (t in the curve modes), the view following an x outside it: a typed one.
  void TraceTo(double position);
  // Sizes that follow the DPI: the frame's limits, and a new DPI's suggested frame rectangle.
  void LimitFrameSize(MINMAXINFO& limits) const;
  void DpiChanged(int newDpi, const RECT& suggested);

  // The zoom box: armed for the next left-button drag (Zoom Box), or drawn by a right-button
  // drag; the release zooms to it, Esc or a lost capture cancels it.
  void ArmZoomBox();
  void BeginZoomBox(int x, int y, ZoomBox::Button button);
  void MoveZoomBox(int x, int y);
  void EndZoomBox(int x, int y);
  void CancelZoomBox();

  // The Graph menu's Integral: its dialog, then the readout and the shaded area; Clear Integral.
  void Integrate();
  void ClearIntegral();

  // Shows the Key Points window beside the frame when it is hidden, hides it when it shows.
  void ToggleKeyPoints();
  // The same for the Table of Values.
  void ToggleValueTable();
  // The same for the Variables window.
  void ToggleVariables();
  // Its rows follow the shared variables and the names the panel's equations read.
  void RefreshVariables();

  // The status bar's parts; texts in UTF-8.
  enum class StatusPart { Coordinates = 0, Readout = 1, AngleUnit = 2 };
  void SetStatusText(StatusPart part, const std::string& text);
  // "RAD" or "DEG" in part 2.
  void ShowAngleUnit();
  // The coordinates of the graph pixel (x, y) in part 0; empty when it lies outside the graph.
  void ShowPointerCoordinates(int x, int y);
  // The view may change under a pointer that stays put (keys, menus): its coordinates follow.
  void RefreshPointerCoordinates();

  // Saves the canvas as a BMP or PNG file, or the vector picture as SVG or EMF, named in the save
  // dialog; a failed write is reported.
  void Export();
  // Puts the canvas on the clipboard as a device-independent bitmap and as PNG bytes, and the
  // vector picture as an enhanced metafile.
  void CopyGraph();
  // The print dialog, then one page: the title, the vector picture as wide as the page allows, its
  // scale numbers and legend; a printer that fails is reported.
  void Print();
  // Shows the Immediate window when it is hidden, hides it when it is visible.
  void ToggleImmediate();
  // A shared variable changed (first: it was just defined): the curves that read it are replotted,
  // and the equations typed into the panel that read it are plotted when they now all evaluate.
  void VariableChanged(const std::string& name, bool first);
  // Variables set from their sliders: the curves that read them replotted once.
  void VariablesMoved(std::span<const std::string> names);
  // The Help menu's modal boxes, owned by the frame.
  void Help();
  void About();

  // Preferences: defaults, read once by Start, written once after the message loop.
  GraphOptions GetOptions() const;
  void ApplyDefaults();
  void LoadPrefs();
  void SavePrefs();
  // The equations, the ranges and the zoom factor of the last run: restored by Start after the
  // start ranges (the equations that still compile are plotted), written by SavePrefs.
  void RestoreView();
  void SaveView();
  // The shared variables with their slider ranges, restored (into the console) and saved with the
  // view.
  void RestoreVariables();
  void SaveVariables();

  // The Options command and its dialog: the graph's options, and beside them the console's result
  // format, which is no part of a graph.
  struct OptionsChoice {
    GraphOptions graph;
    ResultFormat resultFormat = ResultFormat::SixDecimals;
  };
  void Options();
  void SetOptions(const GraphOptions& options);
  static bool RunOptionsDialog(HWND owner, OptionsChoice& choice);
  static void FillOptionsDialog(HWND dialog, const GraphOptions& options);
  static void ReadOptionsDialog(HWND dialog, GraphOptions& options);
  static INT_PTR CALLBACK OptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  static bool RegisterSwatchClass();
  static LRESULT CALLBACK ColorSwatchProc(HWND swatch, UINT message, WPARAM wParam, LPARAM lParam);
  void RepaintScales();
  void PaintHorzScale();
  void PaintVertScale();

  // GraphHost
  void trace(const char* line) override;
  void setFieldNumber(int fieldId, double value) override;
  void showGraph() override { ShowGraph(); }
  void repaintScales() override { RepaintScales(); }
  void captureMouse() override;
  void releaseMouseIfCaptured() override;
  void replotted() override;

  HWND activeDialog = nullptr;  // the dialog whose keyboard handling the message loop applies
  HWND frame = nullptr;
  HWND panel = nullptr;
  HWND graph = nullptr;
  HWND vertScale = nullptr;
  HWND horzScale = nullptr;
  HWND statusBar = nullptr;  // the common-controls status bar along the frame's bottom
  PanelFocus panelFocus;  // where the keyboard focus goes back to when the frame is active again
  ImmediateWindow immediate;  // the calculator console, hidden until toggled
  std::optional<GraphMargins> graphMargins;  // measured once by Start
  DibCanvas canvas;
  HACCEL accelerators = nullptr;
  HBRUSH faceBrush = nullptr;  // kept until the process ends
  GraphOptions defaultOptions;  // as ApplyDefaults set them, for the Options dialog's "Defaults"
  bool showImmediate = false;  // show the Immediate window when start-up ends
  ExportFilter exportFilter = ExportFilter::Bitmap;  // the save dialog's file type chosen last
  Graph graphState{canvas.surface(), *this};
  ModeEquations modeEquations;  // what the modes not shown keep
  TraceCursor traceCursor;
  TraceInput traceInput;  // the line typing opens while trace is on
  KeyPointsWindow keyPoints;  // hidden until toggled
  ValueTableWindow valueTable;  // hidden until toggled
  Documents documents{*this};
  std::optional<std::string> commandLineFile;  // opened at the end of start-up
  PrintSetup printSetup;      // the printer last chosen
  VariablesWindow variablesWindow;  // hidden until toggled
  ClickWatch graphClick;  // a press and release at one pixel starts the trace
  ZoomBox zoomBox;        // drawn over the shown picture while a box is dragged
  std::optional<PanelMeasures> panelMeasures;  // measured by Start on the panel as created
  int dpi = 96;                                // of the frame, as last measured or told
  // The panel's font at the current DPI: the scale bars', the status bar's and the Key Points list's.
  std::unique_ptr<std::remove_pointer_t<HFONT>, decltype(&DeleteObject)> textFont{nullptr, DeleteObject};

 private:
  HWND focusBeforeTrace = nullptr;
  DibCanvas shownPicture;  // the canvas with the trace cursor drawn over it
  bool CreateFrame();
  bool CreatePanel();
  bool CreateStatusBar();
  void TraceStarted();
  // The Trace menu mark, the readout and the picture.
  void ShowTrace();
  // After a replot: the cursor keeps its curve and x, or stops when no curve is left.
  void FollowTrace();
  // After a replot: the integral's readout goes when its area went.
  void FollowIntegral();
  std::string integralReadout;  // what the readout part shows of the last integral, until it goes
  // Fits the status bar to the frame and sets its parts; returns its height.
  int LayOutStatusBar();
  bool FindPanelControls();
  bool MeasureGraphMargins();
  bool MeasurePanel();
  RECT DefaultFrameRect() const;  // the frame's normal rectangle when none is stored
  Extent MinimumGraph() const;    // the graph's least size, in the smallest frame
  void MakeTextFont();
  void SetTextFont(const LOGFONTA& font);
  bool LoadAcceleratorTable();
  void ShowWindows();
  void RunMessageLoop();
};

Application& GetApplication();
HINSTANCE GetInstanceHandle();

}  // namespace corvane
