/*
 * Makes the texts the hostile run types into the program's fields and plants in its stored values.
 * HostileEquation, HostileNumber, HostileSpan and HostileConsoleLine each choose by weighted
 * chance between fixed samples, and all but HostileSpan also generate or damage texts. They build
 * on one another: a console line may be an equation, and an equation may be a number. Everything
 * is drawn from the caller's Random, so adding, dropping or reordering a draw changes all that
 * follows for a given seed. Printable turns the results into plain ASCII for the logs.
 */
#include "e2e/hostile_texts.h"

#include <array>

namespace corvane::e2e {
namespace {

// Equations in the variable "@" that compile, with values that are huge, infinite or not a
// number somewhere, some calling the others (a cycle, an empty slot or another mode refuses
// them), and a few that do not compile.
constexpr const char* kExpressions[] = {
    "@",           "sin(@)",      "cos(@)",          "1/@",             "@^@",
    "log(@)",      "sqrt(@)",     "sqrt(-1)",        "exp(@*1000)",     "exp(@)^exp(@)",
    "tan(@)",      "mod(@,0)",    "mod(@,3)",        "arctan2(@,0)",    "arcsin(@)",
    "arccos(@*2)", "floor(@)*ceil(@)", "abs(@)-1e308", "1e308*@*@",      "-@",
    "--@",         "+@",          "@=@",             "a=@",             "pi()",
    "pi()*@",      "sinh(@*800)", "cosh(@)",         "tanh(@)",         "0/0",
    "@/0",         "(@)",         "((@))",           "2^1024",          "1e-320/@",
    "@^-1e308",    "1e309",       "-1e309*@",        "mod(1e308,1e-308)", "exp(exp(exp(@)))",
    "arctan2(@,@)", "@*sin(1/@)", "mod(@,1e-300)",   "floor(1e300*@)",  "sqrt(@)*log(@)",
    "r",           "y",           "sin(@,@)",        "sin()",           "pi(1)",
    "log(",        "@)",          "1e",              "sin",             "@ @",
    "y1(@)",       "y2'(@)",      "y1''(@)*y3(@)",   "y8(y1(@))",       "y1'''(@)",
};

// Pieces of the language in any order: mostly refused by the compiler, sometimes not.
constexpr const char* kTokens[] = {"x", "t",   "1",  "0",   "2.5", "1e308", "1e-308", ".",
                                   "e", "+",   "-",  "*",   "/",   "^",     "=",      "(",
                                   ")", ",",   "sin", "arctan2", "pi", "mod", "a",    "   ",
                                   "1d5", "E", "_",  "$",   "x1",  "sqrt(", "y1", "'"};

// Units repeated into texts far beyond the fields' 999 characters.
constexpr const char* kLongUnits[] = {"x+", "(", "sin(", "-", "1", "t*", "x^", ")", "9", " ",
                                      "\xe9", "a=", "1e308*"};

// Gathered around the edges of a double: the largest finite value, 1e309 just past it, subnormals
// such as 4.9e-324, and spellings that number parsers treat differently, such as hex floats, a "d"
// exponent, trailing letters or nothing at all.
constexpr const char* kNumbers[] = {
    "-10",      "10",       "0",         "-0",        "",        "3.5",      "-1e308",
    "1e308",    "1.7976931348623157e308", "-1.7976931348623157e308", "1e309", "-1e400",
    "1e-320",   "4.9e-324", "-1e-300",   "nan",       "inf",     "-inf",     "NaN",
    "0x1p3",    "1d300",    "-1D300",    "1e",        "--5",     ".",        "+.5e-3",
    "  2.5abc", "1e3000",   "1e307",     "-1e307",    "1e15",    "1e16",     "1e-15",
    "123456789012345678901234567890", "0.000000001", "1E-2", "e5", "9e99"};

// The six characters that isspace accepts in the C locale.
constexpr char kSpaces[] = {' ', '\t', '\n', '\v', '\f', '\r'};

// Includes sin and pi, which are also functions of the language, so an assignment may hit a name
// already in use.
constexpr const char* kNames[] = {"a", "b", "c", "x", "t", "sin", "pi", "result", "A1", "_"};

char HighByte(Random& random) { return static_cast<char>(random.between(128, 255)); }

// Draws 1 to 32 and turns 32, the space, into 127, so that DEL is as likely as each of the codes 1
// to 31.
char ControlByte(Random& random) {
  const int byte = random.between(1, 32);
  return static_cast<char>(byte == 32 ? 127 : byte);
}

// Any byte but the terminator, which a window text cannot hold.
char AnyByte(Random& random) { return static_cast<char>(random.between(1, 255)); }

// Replaces each "@": "mod(@,3)" with "t" becomes "mod(t,3)".
std::string InVariable(const char* pattern, const std::string& variable) {
  std::string text;
  for (const char* c = pattern; *c; ++c)
    if (*c == '@')
      text += variable;
    else
      text += *c;
  return text;
}

// Two patterns are joined without parentheses, so precedence may regroup them: "1/@", "^" and "-@"
// give "1/x^-x". A comma may also end up outside a call.
std::string Expression(Random& random, const std::string& variable) {
  std::string text = InVariable(random.pick(kExpressions), variable);
  if (random.percent(40)) {
    constexpr const char* kJoins[] = {"+", "-", "*", "/", "^", ","};
    text += random.pick(kJoins);
    text += InVariable(random.pick(kExpressions), variable);
  }
  return text;
}

// Nothing separates the pieces, so neighbours can fuse into new ones: "1", "e" and "2.5" read
// "1e2.5".
std::string TokenSoup(Random& random) {
  std::string text;
  for (int n = random.between(1, 25); n > 0; --n) text += random.pick(kTokens);
  return text;
}

template <class MakeByte>
std::string Bytes(Random& random, int length, MakeByte makeByte) {
  std::string text;
  for (int n = 0; n < length; ++n) text += makeByte(random);
  return text;
}

// An expression with bytes of a kind dropped in at random places.
template <class MakeByte>
std::string Sprinkled(Random& random, const std::string& variable, MakeByte makeByte) {
  std::string text = Expression(random, variable);
  for (int n = random.between(1, 4); n > 0; --n) {
    // One draw after the other: the order of a call's arguments is not fixed.
    const std::uint32_t at = random.below(static_cast<std::uint32_t>(text.size() + 1));
    text.insert(at, 1, makeByte(random));
  }
  return text;
}

// Seven in ten lengths fall within 990 to 1010, on both sides of the fields' limit of 999
// characters; the others go up to 20000.
std::string VeryLong(Random& random, const std::string& variable) {
  const int length = random.percent(70) ? random.between(990, 1010) : random.between(1011, 20000);
  if (random.percent(30)) {
    // Nested calls, balanced: valid while the whole text fits into what the fields read.
    const int depth = length / 5;
    std::string text;
    for (int n = 0; n < depth; ++n) text += "sin(";
    text += variable;
    text.append(static_cast<std::size_t>(depth), ')');
    return text;
  }
  if (random.percent(20)) return Bytes(random, length, AnyByte);
  const std::string unit = random.pick(kLongUnits);
  std::string text;
  while (text.size() < static_cast<std::size_t>(length)) text += unit;
  // Completes units that end in an operator: "x+x+" becomes "x+x+x".
  if (random.percent(50)) text += variable;
  return text;
}

// May be empty, which clears a field.
std::string Blank(Random& random) {
  return Bytes(random, random.between(0, 6), [](Random& r) { return r.pick(kSpaces); });
}

// From 309 nines on the value exceeds the largest double. The suffix brings even 400 nines back to
// about 1e200, though the digits alone would overflow.
std::string LongDigits(Random& random) {
  std::string text = random.percent(50) ? "-" : "";
  text.append(static_cast<std::size_t>(random.between(50, 400)), '9');
  if (random.percent(30)) text += ".5e-200";
  return text;
}

}  // namespace

// The bounds are cumulative: below 40 is 40 percent, from there to 52 another 12, and so on to the
// last 7 for plain numbers.
std::string HostileEquation(Random& random, const std::string& variable) {
  const std::uint32_t kind = random.below(100);
  if (kind < 40) return Expression(random, variable);
  if (kind < 52) return TokenSoup(random);
  if (kind < 59) return Bytes(random, random.between(1, 40), AnyByte);
  if (kind < 67) return Sprinkled(random, variable, HighByte);
  if (kind < 73) return Sprinkled(random, variable, ControlByte);
  if (kind < 83) return VeryLong(random, variable);
  if (kind < 93) return Blank(random);
  return HostileNumber(random);
}

std::pair<std::string, std::string> HostileSpan(Random& random) {
  struct Span {
    const char* low;
    const char* high;
  };
  // Some spans are too wide, as 1e308 minus -1e308 overflows to infinity. Others are so narrow
  // that few doubles lie between the ends: 0 and 4.9e-324 are neighbours.
  constexpr Span kSpans[] = {
      {"-1e308", "1e308"},   {"-1.7976931348623157e308", "1.7976931348623157e308"},
      {"1e300", "1.0000000001e300"}, {"-1e-300", "1e-300"}, {"0", "4.9e-324"},
      {"1e15", "1.000000000000001e15"}, {"-1e307", "1e307"}, {"0.1", "0.1000000000000001"},
      {"1e308", "1e309"},    {"-1e309", "0"},       {"-0.000001", "0.000001"},
      {"123456789", "123456790"}};
  constexpr Span kOrdinary[] = {{"-10", "10"}, {"-5", "5"}, {"100", "1e6"}, {"-1e-5", "1e-5"},
                                {"-3.14159", "2.71828"}};
  const Span& span = random.percent(50) ? random.pick(kOrdinary) : random.pick(kSpans);
  return {span.low, span.high};
}

std::string HostileNumber(Random& random) {
  const std::uint32_t kind = random.below(100);
  if (kind < 60) return random.pick(kNumbers);
  if (kind < 70) return LongDigits(random);
  if (kind < 78) return Bytes(random, random.between(1, 30), AnyByte);
  if (kind < 86) {
    std::string text = random.pick(kNumbers);
    // The sample may be the empty text; below then gets 1 and the byte becomes the whole text.
    const std::uint32_t at = random.below(static_cast<std::uint32_t>(text.size() + 1));
    text.insert(at, 1, random.percent(50) ? HighByte(random) : ControlByte(random));
    return text;
  }
  if (kind < 92) return std::to_string(random.between(-1000000, 1000000));
  // Tests length and size together: 310 ones already exceed a double, and 1000 exceed the field.
  return std::string(static_cast<std::size_t>(random.between(100, 5000)), '1');
}

std::string HostileConsoleLine(Random& random) {
  const std::uint32_t kind = random.below(100);
  const std::string name = random.pick(kNames);
  if (kind < 45) return HostileEquation(random, name);
  // The right side may use the very name being assigned, as in "a=1/a", so values left by earlier
  // lines feed into later ones.
  if (kind < 75)
    return name + "=" + (random.percent(50) ? Expression(random, name) : HostileNumber(random));
  // These share a, b and c, so their effect builds up over several lines: "a=1e308" followed by
  // "a=a*a" overflows.
  constexpr const char* kUses[] = {"a*a", "a=a*a", "b=a-a", "c=0/0", "a+b+c", "a=b=c", "=",
                                   "a==b", "sin=3", "result", "a=1e308", "b=a*10", "b/b"};
  return random.pick(kUses);
}

// The limit counts bytes of the text, not characters shown, and an escaped byte takes four: 0xE9
// appears as \xe9. Quotes and backslashes are escaped too, so the closing quote stays
// unmistakable. A cut text is followed by its full size.
std::string Printable(const std::string& text, std::size_t limit) {
  constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                      '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  std::string shown = "\"";
  for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
    // Where char is signed, bytes from 128 up would be negative and the shift below would index
    // outside kHex.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 32 && byte < 127 && byte != '\\' && byte != '"') {
      shown += static_cast<char>(byte);
    } else {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    }
  }
  shown += "\"";
  if (text.size() > limit) shown += "... (" + std::to_string(text.size()) + " bytes)";
  return shown;
}

}  // namespace corvane::e2e
