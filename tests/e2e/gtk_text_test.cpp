// The GTK platform's text conversions, which the end-to-end tests cannot
// reach with awkward text: the program's own texts are plain ASCII.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/gtk/text.h"

namespace {

using platform_gtk::to_locale_text;
using platform_gtk::to_utf8;

// Switches the process's locale for one test and back.
class Locale {
 public:
  explicit Locale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
    if (!std::setlocale(LC_ALL, name)) throw std::runtime_error(std::string("no locale ") + name);
  }
  ~Locale() { std::setlocale(LC_ALL, previous_.c_str()); }

 private:
  std::string previous_;
};

struct Case {
  const char* name;
  std::u16string text;
  std::string utf8;   // in a UTF-8 locale, and for GTK
  std::string ascii;  // in the C locale, whose code set is ASCII
};

const Case kCases[] = {
    {"ascii", u"http://www.quorvell.example/order.htm", "http://www.quorvell.example/order.htm",
     "http://www.quorvell.example/order.htm"},
    {"empty", u"", "", ""},
    {"latin", u"Gr\u00fc\u00dfe",
     "Gr\xc3\xbc\xc3\x9f"
     "e",
     "Gr??e"},
    {"euro", u"\u20ac5",
     "\xe2\x82\xac"
     "5",
     "?5"},
    {"surrogate pair", u"\U0001D11E", "\xf0\x9d\x84\x9e", "?"},
    {"embedded nul", std::u16string(u"a\0b", 3), std::string("a\0b", 3), std::string("a\0b", 3)},
};

TEST(GtkText, LocaleTextInUtf8AndInAscii) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    {
      Locale utf8("C.UTF-8");
      EXPECT_EQ(to_locale_text(c.text), c.utf8);
    }
    {
      Locale ascii("C");
      EXPECT_EQ(to_locale_text(c.text), c.ascii);
    }
    EXPECT_EQ(to_utf8(c.text), c.utf8);
  }
}

TEST(GtkText, UnpairedSurrogatesBecomeQuestionMarksForTheShellAndReplacementsForGtk) {
  const std::u16string lone_high = u"a" + std::u16string(1, char16_t(0xD834)) + u"b";
  const std::u16string lone_low = std::u16string(1, char16_t(0xDD1E)) + u"c";
  Locale utf8("C.UTF-8");
  EXPECT_EQ(to_locale_text(lone_high), "a?b");
  EXPECT_EQ(to_locale_text(lone_low), "?c");
  EXPECT_EQ(to_utf8(lone_high),
            "a\xef\xbf\xbd"
            "b");
}

}  // namespace
