/*
 * Checks, counts and cuts UTF-8 by looking at its bytes, without decoding characters. Utf8Length
 * and Utf8Prefix count the bytes that are not continuation bytes, which is right only for text
 * that IsUtf8 accepts.
 */
#include "document/text_rules.h"

namespace corvane {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes of the character that starts with lead and the smallest and largest second byte it
// allows (which excludes overlong forms, surrogates and values above U+10FFFF); 0 for a byte that
// cannot start a character.
struct LeadRule {
  int length;
  unsigned char secondLow, secondHigh;
};

// 0xED must be tested before the range 0xE1 to 0xEF that contains it, or surrogates would pass:
// they start with ED A0, above its limit of 9F.
LeadRule RuleOf(unsigned char lead) {
  if (lead < 0x80) return {1, 0, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

bool IsUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const LeadRule rule = RuleOf(static_cast<unsigned char>(text[at]));
    // Also keeps the indexing below within the text when the last character is cut short.
    if (rule.length == 0 || text.size() - at < std::size_t(rule.length)) return false;
    if (rule.length > 1) {
      const auto second = static_cast<unsigned char>(text[at + 1]);
      if (second < rule.secondLow || second > rule.secondHigh) return false;
      for (int i = 2; i < rule.length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return false;
    }
    at += rule.length;
  }
  return true;
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t characters = 0;
  for (const char byte : text) characters += !IsContinuation(static_cast<unsigned char>(byte));
  return characters;
}

bool IsControlCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Compared as unsigned, since a signed char from 0x80 up would be negative and count as a
  // control.
  return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxCharacters) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (IsContinuation(static_cast<unsigned char>(text[at]))) continue;
    // Stops at the start of the first character too many: "aéb" with a limit of 2 is cut at byte
    // 3, after both bytes of é.
    if (characters++ == maxCharacters) return text.substr(0, at);
  }
  return text;
}

}  // namespace corvane
