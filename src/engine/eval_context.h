#pragma once
// Named variables and functions that expressions refer to.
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
  // Symbols are never removed, so the pointers returned stay valid for the context's life.
  Symbol* findVariable(std::string_view name);
  Symbol* findFunction(std::string_view name);
  void registerFunction(std::string_view name, BuiltinFunction function);
  bool setVariable(std::string_view name, double value);
  bool getVariable(std::string_view name, double& out);
  bool callFunction(std::string_view name, double& out, double* base, double*& top);

 private:
  std::map<std::string, Symbol, std::less<>> variables_;
  std::map<std::string, Symbol, std::less<>> functions_;
};

}  // namespace corvane
