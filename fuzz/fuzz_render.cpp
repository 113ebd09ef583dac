// The renderer on arbitrary equations, modes, ranges and canvas sizes, with or without the grid:
// every drawing ends, writes only the canvas's own pixels and only its colours, and the scale bars' tick walks end with
// complete labels.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "graph/canvas.h"
#include "graph/graph.h"
#include "graph/plot_check.h"
#include "graph/ticks.h"

namespace {

using corvane::Graph;
using corvane::Pixel;

// Pixels before and after the canvas's own, holding a value no drawing can produce (every colour
// of the program has a zero top byte).
constexpr std::size_t kGuardPixels = 1024;
constexpr Pixel kGuard = 0xA5C3E1F7;

class GuardedPixelMemory final : public corvane::PixelMemory {
 public:
  Pixel* allocate(int width, int height) override {
    count_ = std::size_t(width) * std::size_t(height);
    block_.assign(count_ + 2 * kGuardPixels, kGuard);
    return block_.data() + kGuardPixels;
  }
  void release() override { allocate(0, 0); }
  bool guardsIntact() const {
    for (std::size_t i = 0; i < kGuardPixels; ++i) {
      if (block_[i] != kGuard || block_[kGuardPixels + count_ + i] != kGuard) return false;
    }
    return true;
  }

 private:
  std::vector<Pixel> block_;
  std::size_t count_ = 0;
};

// Bounds the fuzzer should meet often: huge, tiny, zero, subnormal, infinite, not a number.
constexpr std::array<double, 16> kSpecialValues{
    -10, 10, 0, -0.0, 1e-300, -1e-300, 5e-324, 1e308, -1e308,
    std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
    std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(), 1e15, 1000000.0000001};

const std::array<const char*, 24> kEquations{
    "x", "t", "sin(x)", "tan(x)", "1/x", "sqrt(x)", "log(x)", "x^1000", "10^308*x", "0/0",
    "10*sin(1000*t)", "10*cos(999*t)", "1000000*sin(t)", "t*10^300", "cos(t)", "sin(t)", "1", "-x",
    "mod(x,0)", "exp(t)", "y=x", "a=t*a", "x-10^20", "arctan2(t,x)"};

double ConsumeValue(FuzzedDataProvider& input) { return ConsumeDouble(input, kSpecialValues); }

int ConsumeSide(FuzzedDataProvider& input) {
  // Mostly small, so that many inputs run per second; one side in 32 up to 2000 pixels.
  return input.ConsumeIntegralInRange<int>(0, 31) == 17 ? input.ConsumeIntegralInRange<int>(1, 2000)
                                                         : input.ConsumeIntegralInRange<int>(1, 64);
}

Pixel ConsumeColor(FuzzedDataProvider& input) {
  const int red = input.ConsumeIntegral<std::uint8_t>();
  const int green = input.ConsumeIntegral<std::uint8_t>();
  const int blue = input.ConsumeIntegral<std::uint8_t>();
  return corvane::MakePixel(red, green, blue);
}

std::string ReferenceLabel(double value, int decimals) {
  const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
  text.pop_back();
  // A label never shows a negative zero: "-0.00" reads "0.00".
  if (text[0] == '-' && std::strtod(text.c_str(), nullptr) == 0) text.erase(0, 1);
  return text;
}

void CheckTicks(const std::vector<corvane::ScaleTick>& ticks, int pixels, double low, double high) {
  std::int32_t decimals = 0;
  const double range = high - low;
  const double spacing = corvane::TickSpacing(pixels, range, corvane::kMinTickDistance, decimals);
  const int intervals = pixels / corvane::kMinTickDistance;
  if (spacing > 0 && std::isfinite(spacing) && range >= 1e-290 && std::isfinite(range)) {
    FUZZ_CHECK(range / spacing <= intervals * (1 + 1e-9), "spacing %.17g fits %.17g intervals of %d",
               spacing, range / spacing, intervals);
  }
  // Each step moves the value by at least about half the spacing, so few ticks fit the range.
  FUZZ_CHECK(ticks.size() <= static_cast<std::size_t>(2 * intervals + 3), "%zu ticks on %d pixels",
             ticks.size(), pixels);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const corvane::ScaleTick& tick = ticks[i];
    FUZZ_CHECK(tick.pixel >= corvane::kScaleEndMargin && tick.pixel < pixels - corvane::kScaleEndMargin,
               "tick at pixel %d of %d", tick.pixel, pixels);
    FUZZ_CHECK(tick.value < high && (i == 0 || tick.value > ticks[i - 1].value), "tick values out of order");
    const std::string expected = ReferenceLabel(tick.value, decimals);
    FUZZ_CHECK(tick.label == expected, "label \"%s\" for %.17g, the C library writes \"%s\"",
               tick.label.c_str(), tick.value, expected.c_str());
  }
}

// Runs the checks whenever the graph would reach the screen.
class CheckingHost final : public corvane::GraphHost {
 public:
  void watch(const Graph& graph, const GuardedPixelMemory& memory) {
    graph_ = &graph;
    memory_ = &memory;
  }
  void trace(const char*) override {}
  void setFieldNumber(int, double) override {}
  void captureMouse() override {}
  void releaseMouseIfCaptured() override {}
  void showGraph() override { checkGuards(); }
  void repaintScales() override {
    CheckTicks(corvane::HorzScaleTicks(*graph_), graph_->canvas().width(), graph_->xMin, graph_->xMax);
    CheckTicks(corvane::VertScaleTicks(*graph_), graph_->canvas().height(), graph_->yMin, graph_->yMax);
  }

  void checkGuards() const {
    FUZZ_CHECK(memory_->guardsIntact(), "a drawing wrote outside the %dx%d canvas", graph_->canvas().width(),
               graph_->canvas().height());
  }

  // Every pixel holds the background, the axis colour or a graph colour (on large canvases a
  // sample of 65536 spread over the picture, to keep the run quick).
  void checkPicture() const {
    checkGuards();
    const corvane::Canvas& canvas = graph_->canvas();
    if (!canvas.hasPixels()) return;
    const std::size_t count = std::size_t(canvas.width()) * std::size_t(canvas.height());
    const std::size_t stride = count / 65536 + 1;
    for (std::size_t i = 0; i < count; i += stride) {
      const Pixel p = canvas.pixels()[i];
      bool known = p == graph_->options.backColor || p == graph_->options.axisColor ||
                   (graph_->options.showGrid &&
                    p == corvane::GridColor(graph_->options.backColor, graph_->options.axisColor));
      for (Pixel color : graph_->options.graphColors) known = known || p == color;
      FUZZ_CHECK(known, "pixel %zu holds 0x%08X, no colour of the graph", i, p);
    }
  }

 private:
  const Graph* graph_ = nullptr;
  const GuardedPixelMemory* memory_ = nullptr;
};

void CheckRangeRule(const Graph& graph, bool accepted, const std::array<double, 4>& before,
                    const std::array<double, 4>& wanted) {
  const bool valid = wanted[1] > wanted[0] && wanted[3] > wanted[2];
  FUZZ_CHECK(accepted == valid, "SetRange(%g, %g, %g, %g) returned %d", wanted[0], wanted[1], wanted[2],
             wanted[3], accepted);
  const std::array<double, 4> now{graph.xMin, graph.xMax, graph.yMin, graph.yMax};
  const std::array<double, 4>& expected = accepted ? wanted : before;
  FUZZ_CHECK(std::memcmp(now.data(), expected.data(), sizeof now) == 0, "ranges not as SetRange left them");
}

void SetRange(Graph& graph, FuzzedDataProvider& input, bool redraw) {
  const std::array<double, 4> before{graph.xMin, graph.xMax, graph.yMin, graph.yMax};
  const std::array<double, 4> wanted{ConsumeValue(input), ConsumeValue(input), ConsumeValue(input),
                                     ConsumeValue(input)};
  const bool accepted = graph.SetRange(wanted[0], wanted[1], wanted[2], wanted[3], redraw);
  CheckRangeRule(graph, accepted, before, wanted);
}

void SetStep(Graph& graph, FuzzedDataProvider& input, bool redraw) {
  const double start = ConsumeValue(input);
  const double stop = ConsumeValue(input);
  FUZZ_CHECK(graph.SetStep(start, stop, redraw), "SetStep refused");
}

// A press, one move and a release at mouse positions of the captured 16-bit range, or beyond.
void DragOnce(Graph& graph, FuzzedDataProvider& input) {
  std::array<std::int32_t, 6> at{};
  for (std::int32_t& position : at) {
    position = input.ConsumeBool() ? input.ConsumeIntegral<std::int16_t>() : input.ConsumeIntegral<std::int32_t>();
  }
  graph.BeginDrag(at[0], at[1]);
  graph.Drag(at[2], at[3]);
  graph.EndDrag(at[4], at[5]);
  FUZZ_CHECK(!graph.dragging, "still dragging after the release");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  auto ownedMemory = std::make_unique<GuardedPixelMemory>();
  const GuardedPixelMemory& memory = *ownedMemory;
  // Each value is consumed in its own statement: the order of function arguments is unspecified.
  const int width = ConsumeSide(input);
  const int height = ConsumeSide(input);
  corvane::Canvas canvas(width, height, std::move(ownedMemory));
  CheckingHost host;
  Graph graph(canvas, host);
  host.watch(graph, memory);

  graph.options.graphMode = corvane::GraphModeFromNumber(input.ConsumeIntegralInRange<int>(0, 2));
  graph.options.showAxes = input.ConsumeBool();
  graph.options.showGrid = input.ConsumeBool();
  graph.options.backColor = ConsumeColor(input);
  graph.options.axisColor = ConsumeColor(input);
  for (Pixel& color : graph.options.graphColors) color = ConsumeColor(input);
  // Now and then the ranges are stored as they come, reversed, empty or not a number, a state
  // SetRange never leaves: the plotters and tick walks must stay safe there too.
  const bool rawRanges = input.ConsumeIntegralInRange<int>(0, 7) == 0;
  if (rawRanges) {
    graph.xMin = ConsumeValue(input);
    graph.xMax = ConsumeValue(input);
    graph.yMin = ConsumeValue(input);
    graph.yMax = ConsumeValue(input);
  } else {
    SetRange(graph, input, false);
  }
  SetStep(graph, input, false);

  // Large canvases get few equations, so that one input stays quick.
  const bool large = std::size_t(canvas.width()) * std::size_t(canvas.height()) > 512 * 512;
  const int equations = input.ConsumeIntegralInRange<int>(0, large ? 2 : corvane::kEquationSlots);
  std::array<std::string, corvane::kEquationSlots> texts;
  for (int i = 0; i < equations; ++i) {
    const int slot = input.ConsumeIntegralInRange<int>(0, corvane::kEquationSlots - 1);
    texts[slot] = ConsumeText(input, kEquations, 64);
  }
  // The plot command's check runs on the texts; the plotters must cope with any text anyway.
  std::array<std::string, corvane::kEquationSlots> checked = texts;
  (void)corvane::CheckEquations(graph.options.graphMode, checked);
  graph.equationTexts = input.ConsumeBool() ? checked : texts;

  graph.Redraw();
  for (int step = 0; step < 4 && input.remaining_bytes() > 0; ++step) {
    switch (input.ConsumeIntegralInRange<int>(0, 6)) {
      case 0: graph.ZoomIn(); break;
      case 1: graph.ZoomOut(); break;
      case 2: DragOnce(graph, input); break;
      case 3: SetRange(graph, input, true); break;
      case 4: SetStep(graph, input, true); break;
      case 5: {
        const int newWidth = ConsumeSide(input);
        const int newHeight = ConsumeSide(input);
        canvas.resize(newWidth, newHeight);
        graph.Redraw();
        break;
      }
      default:
        graph.options.graphMode = corvane::GraphModeFromNumber(input.ConsumeIntegralInRange<int>(0, 2));
        graph.Redraw();
        break;
    }
    if (!rawRanges) {
      FUZZ_CHECK(graph.xMin < graph.xMax && graph.yMin < graph.yMax, "a view operation left an empty range");
    }
  }
  host.checkPicture();
  return 0;
}
