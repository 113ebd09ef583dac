// A document put into a graph state and read back from one.
#include "document/document_graph.h"

#include <gtest/gtest.h>

#include "graph/canvas.h"

namespace corvane {
namespace {

// The graph is built from the canvas and the host, so it is declared after them. Members are
// destroyed in reverse order, so both outlive it.
class DocumentGraph : public testing::Test {
 protected:
  Canvas canvas_{40, 30};
  NullGraphHost host_;
  Graph graph_{canvas_, host_};
};

TEST_F(DocumentGraph, TheGraphTakesEveryValueAndPlotsOnlyTheEquationsThatCompile) {
  Document document;
  document.options.graphMode = GraphMode::Parametric;
  document.options.showGrid = true;
  document.options.graphColors[3] = 0x123456;
  // Slots are judged in pairs: the third and fourth lack a half, and "2*" spoils the next pair.
  // The last pair stays because "(t" compiles without its closing parenthesis.
  document.equations = {"cos(t)", "sin(t)", "t", "", "2*", "t", "t", "(t"};
  document.x = {-2, 3};
  document.y = {-1, 0.5};
  document.t = {6, -6};
  document.zoomFactor = 4;
  ASSERT_TRUE(ShowDocumentIn(graph_, document));
  EXPECT_EQ(graph_.options, document.options);
  EXPECT_EQ(graph_.equationTexts, (std::array<std::string, kEquationSlots>{"cos(t)", "sin(t)", "", "", "", "", "t", "(t"}))
      << "half a pair, or a pair whose half does not compile, is left out";
  // The texts are passed in separately, so equations the graph left out still come back in the
  // document.
  EXPECT_EQ(DocumentOf(graph_, document.equations), document);
}

TEST_F(DocumentGraph, ARangeSetRangeRefusesChangesNothing) {
  Document document;
  // A range of no width is refused. The other two changes are there to show that nothing was
  // applied before the refusal.
  document.x = {1, 1};
  document.options.showAxes = false;
  document.equations[0] = "x";
  EXPECT_FALSE(ShowDocumentIn(graph_, document));
  EXPECT_EQ(DocumentOf(graph_, {}), Document{});
}

}  // namespace
}  // namespace corvane
