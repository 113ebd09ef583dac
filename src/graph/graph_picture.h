#pragma once
// The graph as shapes, for the vector pictures and the printed page: the graph area as the canvas
// shows it (the shaded integral, grid, axes, curves), the scale bars' tick marks and numbers below and to the right of
// it, and a legend of the shown equations below them. Every length is in canvas pixels: the graph
// area is the canvas, a point (x, y) the canvas position, (0.5, 0.5) the first pixel's centre.
#include <string>
#include <vector>

#include "graph/pixel.h"

namespace corvane {

class Graph;

struct PicturePoint {
  double x, y;
  bool operator==(const PicturePoint&) const = default;
};

// A line through the points, in one colour; two points or more.
struct PicturePath {
  std::vector<PicturePoint> points;
  Pixel color;
  double width;
};

// A filled outline in one colour: the shaded area of an integral.
struct PictureArea {
  std::vector<PicturePoint> outline;
  Pixel color;
};

enum class TextAlign { Left, Center };

// One line of text in the picture's text colour and size, on a baseline through `at`: starting
// there (Left) or centred on it (Center).
struct PictureText {
  std::string text;
  PicturePoint at;
  TextAlign align;
};

struct GraphPicture {
  int width = 0, height = 0;            // the whole picture
  int graphWidth = 0, graphHeight = 0;  // the graph area at the top left: the canvas's size
  Pixel paper = MakePixel(255, 255, 255);  // around the graph area
  Pixel ink = MakePixel(0, 0, 0);          // tick marks and texts
  Pixel background = 0;                    // of the graph area
  double textSize = 0;                     // the texts' em height
  std::vector<PictureArea> areas;          // the integral's, under everything else in the graph area
  std::vector<PicturePath> graphPaths;     // grid, axes, curves in drawing order, within the graph area
  std::vector<PicturePath> marks;          // tick marks and the legend's colour samples
  std::vector<PictureText> texts;          // the scale numbers and the legend's entries
};

// The legend's name of a curve and its equations, as the panel labels them: "y1 = sin(x)",
// "x1 = cos(t), y1 = sin(t)", "r1 = 2".
std::string LegendEntry(const Graph& graph, int curve);

// The picture of the graph as it is now; nothing of it comes from the canvas's pixels.
GraphPicture DescribeGraph(const Graph& graph);

}  // namespace corvane
