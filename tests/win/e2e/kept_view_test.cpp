// The equations, the ranges and the zoom factor kept between runs: what a run leaves in the
// registry, what the next run shows and plots, and stored values that cannot be used.
#include <windows.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/case_name.h"
#include "harness/core_view.h"
#include "harness/corvane_app.h"
#include "harness/ids.h"
#include "harness/preferences.h"
#include "harness/steps.h"
#include "harness/user_input.h"
#include "settings/kept_view.h"
#include "stored_preferences.h"
#include "text/field_rules.h"

namespace corvane::e2e {
namespace {

using Texts = std::array<std::string, 8>;

// The program writes its values under both roots, and the first test looks for each of them in
// both.
const HKEY kRoots[] = {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER};

// Text becomes REG_SZ and all else REG_BINARY, so the ranges and the zoom factor are expected as
// raw bytes, not as readable numbers.
RegistryValue AsRegistryValue(const StoredData& data) {
  return {data.type == StoredType::Text ? DWORD(REG_SZ) : DWORD(REG_BINARY), data.bytes};
}
RegistryValue Text(const std::string& text) { return AsRegistryValue(StoredText(text)); }
RegistryValue Number(double value) { return AsRegistryValue(StoredDouble(value)); }

// Slots count from 0 and the stored names from 1: slot 5 is "Equation_6".
std::string EquationName(std::size_t slot) { return "Equation_" + std::to_string(slot + 1); }

// Type and bytes must match exactly; a double that differs in its last bit fails, even where a
// field would show the same digits.
testing::AssertionResult Holds(HKEY root, const std::string& name, const RegistryValue& expected) {
  const std::optional<RegistryValue> value = ReadPreference(root, name);
  if (!value) return testing::AssertionFailure() << "no \"" << name << "\"";
  if (value->type != expected.type || value->data != expected.data)
    return testing::AssertionFailure() << "\"" << name << "\" is of type " << value->type << " with "
                                       << value->data.size() << " bytes, not as expected";
  return testing::AssertionSuccess();
}

// The panel shows the texts, the ranges and the t range of graph, and the graph control its
// picture.
testing::AssertionResult Shows(const CorvaneApp& app, const Texts& fields, CoreView& core) {
  // The texts are compared with fields and not with the core's equations, because a field can show
  // a text that is not drawn, such as one that does not compile.
  for (std::size_t slot = 0; slot < fields.size(); ++slot)
    if (app.text(field::kEquations[slot]) != fields[slot])
      return testing::AssertionFailure() << "equation " << slot + 1 << " shows \""
                                         << app.text(field::kEquations[slot]) << '"';
  const Graph& g = core.graph();
  const std::pair<int, double> ranges[] = {{field::kXMin, g.xMin},     {field::kXMax, g.xMax},
                                           {field::kYMin, g.yMin},     {field::kYMax, g.yMax},
                                           {field::kTStart, g.tStart}, {field::kTStop, g.tStop}};
  // The fields show rounded numbers, so a small error in a range can pass here; the tests zoom and
  // compare again for that reason.
  for (const auto& [id, value] : ranges)
    if (app.text(id) != FieldNumberText(value))
      return testing::AssertionFailure() << "field " << id << " shows " << app.text(id) << ", not "
                                         << FieldNumberText(value);
  return app.graphShows(core.render());
}

// Waits for the end of the program, because what it leaves in the registry is read next. It
// returns nothing, as ASSERT_TRUE requires; a failure leaves only this function and the calling
// test goes on.
void Exit(const CorvaneApp& app) {
  app.menu(menu::kExit);
  ASSERT_TRUE(app.waitForExit().has_value()) << "the program did not end";
}

class KeptView : public WithoutStoredPreferences {};

TEST_F(KeptView, EquationsRangesAndZoomFactorComeBackAndArePlotted) {
  // Gaps between the equations show that each text comes back in its own slot. The one in slot 5
  // is typed but not plotted in the first run.
  const Texts typed{"sin(x)*3", "", "x/4", "", "", "x^2/9", "", ""};
  // Declared outside the block because it outlives the first run: it holds the ranges that the
  // registry and then the second run are compared with.
  std::optional<CoreView> expected;
  {
    // This run lives in a block of its own, so it is gone before the second one starts.
    CorvaneApp app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_TRUE(PlotFromStartView(app, {"sin(x)*3", "", "x/4"}));
    const SIZE size = app.graphSize();
    expected.emplace(size);
    // One after the other: posted mouse messages would overtake a wheel turn still in the input.
    app.traceOf([&] { app.turnWheelOverGraph({60, 80}, 120); });
    app.traceOf([&] { app.dragInGraph({100, 100}, {130, 90}); });
    // The core repeats the wheel turn and the drag at the same points and in the same order. The
    // order matters: after the zoom, a drag of 30 pixels moves the view by a different distance.
    expected->graph().WheelZoom(60, 80, 120);
    expected->graph().BeginDrag(100, 100);
    expected->graph().EndDrag(130, 90);
    // Typed and never plotted: it is kept as the field shows it.
    ASSERT_TRUE(app.clickControl(field::kEquations[5]));
    ASSERT_TRUE(app.typeText("x^2/9"));
    // The text must have arrived in full before the exit, or a part of it could be kept.
    ASSERT_TRUE(app.waitForText(field::kEquations[5], "x^2/9"));
    Exit(app);
  }
  const Graph& g = expected->graph();
  for (HKEY root : kRoots) {
    SCOPED_TRACE(root == HKEY_LOCAL_MACHINE ? "machine root" : "user root");
    // Empty slots are checked as well: they must be stored as empty texts, since Holds fails on a
    // missing value.
    for (std::size_t slot = 0; slot < typed.size(); ++slot)
      EXPECT_TRUE(Holds(root, EquationName(slot), Text(typed[slot])));
    // The x and y ranges are those after the wheel and the drag. The t range and the zoom factor
    // were not touched, so their defaults must be written too.
    const std::pair<const char*, double> numbers[] = {
        {"X_Min", g.xMin}, {"X_Max", g.xMax}, {"Y_Min", g.yMin}, {"Y_Max", g.yMax},
        {"T_Start", -10},  {"T_Stop", 10},    {"Zoom_Factor", 1.5}};
    for (const auto& [name, value] : numbers) EXPECT_TRUE(Holds(root, name, Number(value)));
  }

  // Kept leaves the stored values in place for this run to read.
  CorvaneApp app(StoredPreferences::Kept);
  ASSERT_EQ(app.failure(), "");
  EXPECT_TRUE(app.openMessageBoxes().empty());
  // Starting plots all the kept texts, so the core now gets x^2/9 too, which the first run only
  // showed.
  expected->graph().equationTexts = typed;
  EXPECT_TRUE(Shows(app, typed, *expected));
  // The ranges came back to the bit, not as the fields' six decimals.
  app.traceOf([&] { app.menu(menu::kZoomOut); });
  expected->graph().ZoomOut();
  EXPECT_TRUE(Shows(app, typed, *expected));
}

// Each value names its root, so one case can put different values of the same name under both.
struct Planted {
  HKEY root;
  std::string name;
  RegistryValue value;
};

// One set of planted values and what the program must make of it. fields and plotted differ where
// a text is shown but not drawn: "sin(" stays in its field for the user, and its curve is left
// out. The six numbers are the ranges expected after the fallbacks, not the planted ones.
struct StoredGarbage {
  const char* name;
  GraphMode mode;
  std::vector<Planted> planted;
  Texts fields;   // what the equation fields show
  Texts plotted;  // what is drawn
  double xMin, xMax, yMin, yMax, tStart, tStop;
};
// GoogleTest finds this by its name and uses it to print a case; otherwise it would dump the bytes
// of the struct.
void PrintTo(const StoredGarbage& c, std::ostream* out) { *out << c.name; }

// Builds values whose type and bytes need not fit together, such as a REG_BINARY equation or a
// REG_SZ text without its closing zero.
RegistryValue Bytes(DWORD type, std::vector<BYTE> bytes) { return {type, std::move(bytes)}; }

// The right bytes for a double, to be planted under a wrong type: T_Stop as REG_DWORD must be
// ignored although its bytes alone would read as 2.
std::vector<BYTE> DoubleBytes(double value) { return StoredDouble(value).bytes; }

// NaN and the infinities have the right type and size, so only a look at the number itself can
// refuse them: NaN as X_Min and infinity as T_Start both fall back to -10.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

class KeptViewGarbage : public KeptView, public testing::WithParamInterface<StoredGarbage> {};

// Each unusable value falls back to its default alone: no box, and the rest is shown and plotted.
TEST_P(KeptViewGarbage, IsIgnoredValueByValueWithoutABox) {
  const StoredGarbage& c = GetParam();
  // The mode is planted as a valid value, so each case runs in the mode it names. Everything has
  // to be in the registry before the program starts, since it is read at start-up.
  ASSERT_TRUE(PlantPreference(HKEY_CURRENT_USER, "Graph_Mode", StoredNumber(GraphModeNumber(c.mode))));
  for (const Planted& value : c.planted) ASSERT_TRUE(PlantPreference(value.root, value.name, value.value)) << value.name;

  CorvaneApp app(StoredPreferences::Kept);
  ASSERT_EQ(app.failure(), "");
  EXPECT_TRUE(app.openMessageBoxes().empty()) << "a box at start-up";
  CoreView core(app.graphSize());
  Graph& g = core.graph();
  g.options.graphMode = c.mode;
  // The core gets the expected ranges directly and reads nothing from the registry, so a mistake
  // in the program's reading cannot appear on both sides.
  g.xMin = c.xMin, g.xMax = c.xMax, g.yMin = c.yMin, g.yMax = c.yMax, g.tStart = c.tStart, g.tStop = c.tStop;
  g.equationTexts = c.plotted;
  EXPECT_TRUE(Shows(app, c.fields, core));

  // The zoom factor fell back too, or was never planted: Zoom In shrinks by 1.5.
  app.traceOf([&] { app.menu(menu::kZoomIn); });
  g.ZoomIn();
  EXPECT_TRUE(Shows(app, c.fields, core));
  EXPECT_TRUE(app.openMessageBoxes().empty());
}

// A bad number falls back alone: with X_Min as NaN, X_Max stays 5. Two good numbers that make no
// range fall back together: x from 5 to 1 and y from 2 to 2 both become -10 to 10, while t from 12
// to -1 stays. An unterminated "x+1" is still used, a text of 1200 characters is not. In
// parametric mode two slots make one curve, so "t" beside an empty slot or beside "x" is shown but
// not drawn. Garbage under the machine root gives way to the user root's value.
INSTANTIATE_TEST_SUITE_P(
    KeptView, KeptViewGarbage,
    testing::Values(
        StoredGarbage{"WrongTypesSizesLengthsAndNumbers",
                      GraphMode::Rectangular,
                      {{HKEY_CURRENT_USER, "Equation_1", Text(std::string(1200, 'x'))},
                       {HKEY_CURRENT_USER, "Equation_2", Bytes(REG_BINARY, {'x', 0})},
                       {HKEY_CURRENT_USER, "Equation_3", Text("sin(")},
                       {HKEY_CURRENT_USER, "Equation_4", Text("x/2")},
                       {HKEY_CURRENT_USER, "Equation_5", StoredNumber(7)},
                       {HKEY_CURRENT_USER, "Equation_6", Bytes(REG_SZ, {'x', '+', '1'})},
                       {HKEY_CURRENT_USER, "X_Min", Number(kNaN)},
                       {HKEY_CURRENT_USER, "X_Max", Number(5)},
                       {HKEY_CURRENT_USER, "Y_Min", Bytes(REG_BINARY, {0, 0, 0, 0, 0, 0, 0})},
                       {HKEY_CURRENT_USER, "Y_Max", Text("3")},
                       {HKEY_CURRENT_USER, "T_Start", Number(kInfinity)},
                       {HKEY_CURRENT_USER, "T_Stop", Bytes(REG_DWORD, DoubleBytes(2))},
                       {HKEY_CURRENT_USER, "Zoom_Factor", Number(0.5)}},
                      {"", "", "sin(", "x/2", "", "x+1", "", ""},
                      {"", "", "", "x/2", "", "x+1", "", ""},
                      -10, 5, -10, 10, -10, 10},
        StoredGarbage{"RangesThatSetRangeWouldRefuse",
                      GraphMode::Polar,
                      {{HKEY_CURRENT_USER, "Equation_1", Text("t/3")},
                       {HKEY_CURRENT_USER, "X_Min", Number(5)},
                       {HKEY_CURRENT_USER, "X_Max", Number(1)},
                       {HKEY_CURRENT_USER, "Y_Min", Number(2)},
                       {HKEY_CURRENT_USER, "Y_Max", Number(2)},
                       {HKEY_CURRENT_USER, "T_Start", Number(12)},  // reversed t is allowed
                       {HKEY_CURRENT_USER, "T_Stop", Number(-1)},
                       {HKEY_CURRENT_USER, "Zoom_Factor", Number(-kInfinity)}},
                      {"t/3", "", "", "", "", "", "", ""},
                      {"t/3", "", "", "", "", "", "", ""},
                      -10, 10, -10, 10, 12, -1},
        StoredGarbage{"PairsWithoutAWholeSecondHalf",
                      GraphMode::Parametric,
                      {{HKEY_CURRENT_USER, "Equation_1", Text("cos(t)*5")},
                       {HKEY_CURRENT_USER, "Equation_2", Text("sin(t)*5")},
                       {HKEY_CURRENT_USER, "Equation_3", Text("t")},
                       {HKEY_CURRENT_USER, "Equation_5", Text("t")},
                       {HKEY_CURRENT_USER, "Equation_6", Text("x")}},
                      {"cos(t)*5", "sin(t)*5", "t", "", "t", "x", "", ""},
                      {"cos(t)*5", "sin(t)*5", "", "", "", "", "", ""},
                      -10, 10, -10, 10, -10, 10},
        StoredGarbage{"GarbageUnderTheMachineRootLeavesTheUserRootsValue",
                      GraphMode::Rectangular,
                      {{HKEY_LOCAL_MACHINE, "Equation_1", Bytes(REG_BINARY, {1, 2, 3})},
                       {HKEY_CURRENT_USER, "Equation_1", Text("x")},
                       {HKEY_LOCAL_MACHINE, "X_Min", Text("-3")},
                       {HKEY_CURRENT_USER, "X_Min", Number(-3)}},
                      {"x", "", "", "", "", "", "", ""},
                      {"x", "", "", "", "", "", "", ""},
                      -3, 10, -10, 10, -10, 10}),
    ByName());

}  // namespace
}  // namespace corvane::e2e
