/*
 * Replots its own graph and copies the canvas out, overlay included, so a later render cannot
 * alter an image already returned.
 */
#include "harness/core_view.h"

namespace corvane::e2e {

CoreView::CoreView(SIZE size) : canvas_(size.cx, size.cy), graph_(canvas_, host_) {}

Image CoreView::render(const std::function<void(Canvas&)>& drawOver) {
  graph_.Replot();
  if (!canvas_.hasPixels()) return {};
  if (drawOver) drawOver(canvas_);
  Image image;
  image.width = canvas_.width();
  image.height = canvas_.height();
  image.pixels.assign(canvas_.pixels(), canvas_.pixels() + image.width * image.height);
  return image;
}

}  // namespace corvane::e2e
