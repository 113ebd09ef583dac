#pragma once
// Named variables and functions that expressions refer to.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/reference.h"
#include "engine/routine.h"

namespace corvane {

// A variable (its value) or a function (its routine), by name.
struct Symbol {
  std::string name;
  double value = 0;
  Routine routine;
};

class EvalContext {
 public:
  class SharedFunctions;

  EvalContext() = default;
  // Expressions and the context itself keep pointers to its symbols.
  EvalContext(const EvalContext&) = delete;
  EvalContext& operator=(const EvalContext&) = delete;

  // Symbols are never removed, so the pointers returned stay valid for the context's life.
  Symbol* findVariable(std::string_view name);
  // The context's own functions first, then the shared ones.
  const Symbol* findFunction(std::string_view name) const;
  // The first routine registered under a name stays.
  void registerFunction(std::string_view name, Routine routine);
  // Functions that many contexts share, looked up after the context's own; the first table shared
  // stays. The table must outlive the context.
  void shareFunctions(const SharedFunctions& functions) {
    if (!shared_) shared_ = &functions;
  }
  // A variable that the context starts with, such as the constant pi beside the function pi():
  // added even where a function has the name, and only if no variable has it yet.
  void defineVariable(std::string_view name, double value);
  // Equations that texts call by name, as y1(2); defining a name again replaces its reference.
  void defineReference(std::string_view name, Reference reference);
  const Reference* findReference(std::string_view name) const;
  void clearReferences() { references_.clear(); }
  // Calls visit(const Symbol&) for every variable, in no order that means anything.
  template <typename Visit>
  void forEachVariable(Visit visit) const {
    for (const auto& entry : variables_) visit(entry.second);
  }
  // False, creating nothing, for the name of a function.
  bool setVariable(std::string_view name, double value) {
    // The plotters set one variable before every sample: it needs no look-up after the first.
    if (lastSet_ && sameName(lastSet_->name, name)) {
      lastSet_->value = value;
      return true;
    }
    return setVariableByName(name, value);
  }

 private:
  // Looks names up without building strings. Shorter names sort first, which settles most
  // comparisons without reading a byte; nothing ever shows the order.
  struct NameOrder {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
      if (a.size() != b.size()) return a.size() < b.size();
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
      }
      return false;
    }
  };
  using Table = std::map<std::string, Symbol, NameOrder>;

  static Symbol* find(Table& table, std::string_view name);
  static const Symbol* find(const Table& table, std::string_view name);
  static bool sameName(const std::string& name, std::string_view other) {
    return name.size() == other.size() && std::char_traits<char>::compare(name.data(), other.data(), other.size()) == 0;
  }
  bool setVariableByName(std::string_view name, double value);
  // Kept apart from setVariableByName, whose common path is then a bare look-up.
  [[gnu::noinline]] bool addVariable(std::string_view name, double value);

  Table variables_;
  Table functions_;
  const SharedFunctions* shared_ = nullptr;
  std::map<std::string, Reference, NameOrder> references_;
  Symbol* lastSet_ = nullptr;  // the variable setVariable last found or created
};

// A table of functions built once, as the built-ins of one angle unit are, for every context that
// shares it: filling a context with them is then one pointer instead of a table of its own.
class EvalContext::SharedFunctions {
 public:
  // The first routine added under a name stays.
  void add(std::string_view name, Routine routine);

 private:
  friend class EvalContext;
  Table table_;
};

}  // namespace corvane
