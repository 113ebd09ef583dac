// The field operations on real edit controls.
#include "app/win/fields.h"

#include <gtest/gtest.h>

#include <string>

#include "text/field_rules.h"

namespace corvane {
namespace {

class EditFieldTest : public ::testing::Test {
 protected:
  static constexpr int kEditId = 1022;

  // The parent lacks WS_VISIBLE, so nothing appears on the screen. For a child window the menu
  // argument carries the control id, by which the functions taking a parent find the edit; the
  // others take its handle.
  void SetUp() override {
    parent_ = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(parent_, nullptr);
    edit_ = CreateWindowExA(0, "Edit", "", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 80, 20, parent_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)),
                            GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(edit_, nullptr);
  }
  // Destroying the parent destroys its child edit too.
  void TearDown() override { DestroyWindow(parent_); }

  std::string text() const {
    // Longer than the longest text set in these tests, 1003 characters, so this helper does not
    // cut anything itself.
    char buffer[2000] = {};
    GetWindowTextA(edit_, buffer, sizeof buffer);
    return buffer;
  }

  HWND parent_ = nullptr;
  HWND edit_ = nullptr;
};

TEST_F(EditFieldTest, NumbersAreWrittenInFixedForm) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{-10, "-10.000000"}, {10, "10.000000"}, {-6.666666666666666, "-6.666667"},
               {0, "0.000000"}};
  for (const auto& c : cases) {
    SetFieldNumber(parent_, kEditId, c.value);
    EXPECT_EQ(text(), c.text);
    SetEditNumber(edit_, c.value);
    EXPECT_EQ(text(), c.text);
  }
}

TEST_F(EditFieldTest, HugeNumbersStayWithinTheLimitAndReadBack) {
  // In fixed form 1e95 would take 96 digits, a point and six decimals, 103 characters, more than
  // the 99 that are read back. Such values therefore need a shorter form.
  for (const double value : {1e95, -1e200, 1.7976931348623157e308}) {
    SetEditNumber(edit_, value);
    EXPECT_LE(text().size(), static_cast<std::size_t>(kNumberTextLimit)) << value;
    ASSERT_TRUE(GetEditNumber(edit_)) << text();
    // A ratio, because an absolute tolerance would mean nothing at these magnitudes; it also fails
    // on a wrong sign.
    EXPECT_NEAR(*GetEditNumber(edit_) / value, 1, 1e-6) << text();
  }
}

TEST_F(EditFieldTest, NumbersAreReadByTheRangeFieldRule) {
  // A field holds an expression: 2*pi() is evaluated and d serves as an exponent letter. Text left
  // over after a number, empty text and infinity give no value.
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"  2.5 ", 2.5}, {"2.5abc", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
               {"1d3", 1000}, {"2*pi()", 2 * 3.141592653589793}, {"inf", std::nullopt}};
  for (const auto& c : cases) {
    SetWindowTextA(edit_, c.text);
    EXPECT_EQ(GetFieldNumber(parent_, kEditId), c.value) << c.text;
    EXPECT_EQ(GetEditNumber(edit_), c.value) << c.text;
  }
}

TEST_F(EditFieldTest, OnlyTheFirst99CharactersOfANumberAreRead) {
  // 99 ones, then a letter that would make the text garbage if it were read.
  SetWindowTextA(edit_, (std::string(99, '1') + "x").c_str());
  ASSERT_TRUE(GetEditNumber(edit_));
  // 99 ones are about 1.1e98, while one more digit would already give 1.1e99.
  EXPECT_LT(*GetEditNumber(edit_), 2e98);
}

TEST_F(EditFieldTest, TheFocusGoesToTheFieldWithItsTextSelected) {
  SetWindowTextA(edit_, "abc");
  PointAtField(parent_, kEditId);
  // Both start at values other than the expected ones, so a message that fills in nothing cannot
  // pass.
  DWORD start = 1, end = 0;
  SendMessageA(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 3u);
}

TEST_F(EditFieldTest, TextIsReadUpTo999Characters) {
  const std::string longText = std::string(999, 'x') + "tail";
  SetWindowTextA(edit_, longText.c_str());
  EXPECT_EQ(GetEditText(edit_), longText.substr(0, 999));
  // Spaces at the ends are kept when text is read, although the number reading above ignores them.
  SetWindowTextA(edit_, " sin(x) ");
  EXPECT_EQ(GetFieldText(parent_, kEditId), " sin(x) ");
  SetWindowTextA(edit_, "");
  EXPECT_EQ(GetEditText(edit_), "");
}

TEST_F(EditFieldTest, MissingControlsReadAsNothing) {
  constexpr int kMissingId = 4321;
  SetFieldNumber(parent_, kMissingId, 5);  // no effect, no failure
  EXPECT_EQ(GetFieldNumber(parent_, kMissingId), std::nullopt);
  EXPECT_EQ(GetFieldText(parent_, kMissingId), "");
  EXPECT_EQ(GetEditNumber(nullptr), std::nullopt);
  EXPECT_EQ(GetEditText(nullptr), "");
  // The write to the missing id did not end up in the existing edit either.
  EXPECT_EQ(text(), "");
}

}  // namespace
}  // namespace corvane
