#pragma once
// The core's own rendering of a graph state: what the graph control must show at that size.
#include <windows.h>

#include <functional>

#include "graph/canvas.h"
#include "graph/graph.h"
#include "harness/image.h"

namespace corvane::e2e {

class CoreView {
 public:
  // A graph in the program's start state, on a canvas of the graph control's size.
  explicit CoreView(SIZE size);

  // Change the state here the way the test changes the program (ranges, mode, equations, zoom).
  Graph& graph() { return graph_; }
  // Replots and returns the canvas, with what drawOver adds (what the program draws over the
  // shown picture only).
  Image render(const std::function<void(Canvas&)>& drawOver = {});

 private:
  Canvas canvas_;
  NullGraphHost host_;
  Graph graph_;
};

}  // namespace corvane::e2e
