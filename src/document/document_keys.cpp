// Every key of a document file. A new value of the graph becomes a new row of DocumentKeys (and a
// member of Document when it is not yet part of one; the options travel whole).
#include "document/document_keys.h"

#include "settings/kept_variables.h"

namespace corvane {
namespace {

// A key whose value is the member access(document) in the text form of Kind. access is a generic
// lambda, so that it serves the writer's const document and the reader's.
template <class Kind, class Access>
DocumentKey Key(std::string name, Access access) {
  return {std::move(name), [access](const Document& document) { return Kind::Write(access(document)); },
          [access](std::string_view text, Document& document) { return Kind::Read(text, access(document)); }};
}

std::string Numbered(const char* name, int number) { return name + std::to_string(number); }

// "parametric equation 1" and so on: the equations of the modes the document does not show.
void AddModeEquationKeys(std::vector<DocumentKey>& keys) {
  for (const GraphMode mode : {GraphMode::Rectangular, GraphMode::Parametric, GraphMode::Polar}) {
    const std::size_t index = static_cast<std::size_t>(GraphModeNumber(mode));
    for (int slot = 0; slot < kEquationSlots; ++slot) {
      keys.push_back({Numbered((ModeText::Write(mode) + " equation ").c_str(), slot + 1),
                      [=](const Document& d) {
                        return d.options.graphMode == mode ? std::string() : EquationText::Write(d.modeEquations[index][slot]);
                      },
                      [=](std::string_view text, Document& d) { return EquationText::Read(text, d.modeEquations[index][slot]); }});
    }
  }
}

// "variable 1" on: one key per variable, as many as the program keeps between runs.
void AddVariableKeys(std::vector<DocumentKey>& keys) {
  for (int number = 1; number <= kMaxKeptVariables; ++number) {
    const std::size_t index = static_cast<std::size_t>(number - 1);
    keys.push_back({Numbered("variable ", number),
                    [=](const Document& d) {
                      const bool named = index < d.variables.size() && !d.variables[index].name.empty();
                      return named ? VariableText::Write(d.variables[index]) : std::string();
                    },
                    [=](std::string_view text, Document& d) {
                      RangedVariable variable;
                      if (Problem problem = VariableText::Read(text, variable)) return problem;
                      if (d.variables.size() <= index) d.variables.resize(index + 1);
                      d.variables[index] = std::move(variable);
                      return Problem();
                    }});
  }
}

std::vector<DocumentKey> MakeKeys() {
  std::vector<DocumentKey> keys;
  keys.push_back(Key<ModeText>("mode", [](auto& d) -> auto& { return d.options.graphMode; }));
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    keys.push_back(Key<EquationText>(Numbered("equation ", slot + 1),
                                     [slot](auto& d) -> auto& { return d.equations[slot]; }));
  }
  keys.push_back(Key<ViewRangeText>("x range", [](auto& d) -> auto& { return d.x; }));
  keys.push_back(Key<ViewRangeText>("y range", [](auto& d) -> auto& { return d.y; }));
  keys.push_back(Key<StepRangeText>("t range", [](auto& d) -> auto& { return d.t; }));
  keys.push_back(Key<ZoomFactorText>("zoom factor", [](auto& d) -> auto& { return d.zoomFactor; }));
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    keys.push_back(Key<ColorText>(Numbered("color ", slot + 1),
                                  [slot](auto& d) -> auto& { return d.options.graphColors[slot]; }));
  }
  keys.push_back(Key<ColorText>("background color", [](auto& d) -> auto& { return d.options.backColor; }));
  keys.push_back(Key<ColorText>("axis color", [](auto& d) -> auto& { return d.options.axisColor; }));
  keys.push_back(Key<SwitchText>("axes", [](auto& d) -> auto& { return d.options.showAxes; }));
  keys.push_back(Key<SwitchText>("grid", [](auto& d) -> auto& { return d.options.showGrid; }));
  keys.push_back(Key<LineWidthText>("line width", [](auto& d) -> auto& { return d.options.lineWidth; }));
  keys.push_back(Key<SwitchText>("smooth curves", [](auto& d) -> auto& { return d.options.smoothCurves; }));
  keys.push_back(Key<SwitchText>("break at jumps", [](auto& d) -> auto& { return d.options.breakAtJumps; }));
  keys.push_back(Key<SwitchText>("minor grid", [](auto& d) -> auto& { return d.options.minorGrid; }));
  keys.push_back(Key<AngleUnitText>("angles", [](auto& d) -> auto& { return d.options.angleUnit; }));
  keys.push_back(Key<HiddenCurvesText>("hidden curves", [](auto& d) -> auto& { return d.hiddenCurves; }));
  AddModeEquationKeys(keys);
  AddVariableKeys(keys);
  return keys;
}

}  // namespace

const std::vector<DocumentKey>& DocumentKeys() {
  static const std::vector<DocumentKey> keys = MakeKeys();
  return keys;
}

}  // namespace corvane
