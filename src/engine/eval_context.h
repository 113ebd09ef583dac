#pragma once
// Named variables and functions that expressions refer to.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace corvane {

// Pops its own arguments by lowering *top (which points just above the top value),
// writes its outcome to *out; false leaves the stack untouched.
using BuiltinFunction = bool (*)(double* out, double* base, double** top);

enum class SymbolKind : std::uint32_t { Variable = 0, Function = 1 };

struct Symbol {
  SymbolKind kind = SymbolKind::Variable;
  std::string name;
  double value = 0;
  BuiltinFunction function = nullptr;
};

class EvalContext {
 public:
  EvalContext() = default;
  // Expressions and the context itself keep pointers to its symbols.
  EvalContext(const EvalContext&) = delete;
  EvalContext& operator=(const EvalContext&) = delete;

  // Symbols are never removed, so the pointers returned stay valid for the context's life.
  Symbol* findVariable(std::string_view name);
  Symbol* findFunction(std::string_view name);
  void registerFunction(std::string_view name, BuiltinFunction function);
  bool setVariable(std::string_view name, double value) {
    // The plotters set one variable before every sample: it needs no look-up after the first.
    if (lastSet_ && sameName(lastSet_->name, name)) {
      lastSet_->value = value;
      return true;
    }
    return setVariableByName(name, value);
  }
  bool getVariable(std::string_view name, double& out);
  bool callFunction(std::string_view name, double& out, double* base, double*& top);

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
  static bool sameName(const std::string& name, std::string_view other) {
    return name.size() == other.size() && std::char_traits<char>::compare(name.data(), other.data(), other.size()) == 0;
  }
  bool setVariableByName(std::string_view name, double value);
  // Kept apart from setVariableByName, whose common path is then a bare look-up.
  [[gnu::noinline]] bool addVariable(std::string_view name, double value);

  Table variables_;
  Table functions_;
  Symbol* lastSet_ = nullptr;  // the variable setVariable last found or created
};

}  // namespace corvane
