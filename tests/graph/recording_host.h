#pragma once
// A GraphHost that records what the graph asks of the Windows layer.
#include <string>
#include <utility>
#include <vector>

#include "graph/graph.h"

namespace corvane::test {

class RecordingHost : public GraphHost {
 public:
  void trace(const char* line) override {
    std::string event = "trace ";
    event += line;
    events.push_back(event);
  }
  void setFieldNumber(int fieldId, double value) override { fields.emplace_back(fieldId, value); }
  void showGraph() override { events.push_back("showGraph"); }
  void repaintScales() override { events.push_back("repaintScales"); }
  void captureMouse() override { events.push_back("captureMouse"); }
  void releaseMouseIfCaptured() override { events.push_back("releaseMouse"); }

  void clear() {
    events.clear();
    fields.clear();
  }

  std::vector<std::string> events;
  std::vector<std::pair<int, double>> fields;
};

// A graph on its own canvas with the program's start values.
struct GraphFixture {
  explicit GraphFixture(int width = 400, int height = 400) : canvas(width, height) {}
  Canvas canvas;
  RecordingHost host;
  Graph graph{canvas, host};
};

}  // namespace corvane::test
