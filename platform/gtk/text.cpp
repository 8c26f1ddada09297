/*
 * Turns the program's UTF-16 text into UTF-8 with a hand-written decoder, and into the locale's
 * code set by making UTF-8 first and passing it through g_convert_with_fallback. A UTF-8 locale
 * skips that second step; a code set glib cannot convert to at all leaves only ASCII.
 */
#include "platform/gtk/text.h"

#include <glib.h>

#include <memory>

namespace platform_gtk {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kUnknownInCodeSet = '?';

// Picks 1 to 4 bytes by the code point's range; U+20AC is below 0x10000 and gives E2 82 AC.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes UTF-16 by hand so that an unpaired surrogate becomes `unpaired`
// instead of failing the whole text, as glib's converter would.
std::string utf16_to_utf8(std::u16string_view text, char32_t unpaired) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // Joins a pair into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
      // 0x1F600.
      append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (high || low) {
      append_utf8(out, unpaired);
    } else {
      append_utf8(out, unit);
    }
  }
  return out;
}

// For a code set that iconv does not know: keep ASCII, the rest becomes '?'.
std::string ascii_or_unknown(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() &&
                      text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    // A pair is one character, so it yields one '?' and its low half is skipped.
    if (pair) ++i;
    out += unit < 0x80 ? static_cast<char>(unit) : static_cast<char>(kUnknownInCodeSet);
  }
  return out;
}

struct GFreeDeleter {
  void operator()(gchar* text) const { g_free(text); }
};

}  // namespace

std::string to_utf8(std::u16string_view text) { return utf16_to_utf8(text, kReplacementCharacter); }

std::string to_locale_text(std::u16string_view text) {
  // Unpaired surrogates become '?' here, the same mark the conversion writes for characters the
  // code set lacks.
  std::string utf8 = utf16_to_utf8(text, kUnknownInCodeSet);
  const char* code_set = nullptr;
  if (g_get_charset(&code_set)) return utf8;

  gsize written = 0;
  GError* error = nullptr;
  // written counts the output bytes, and the string is built from that count rather than from a
  // terminator.
  std::unique_ptr<gchar, GFreeDeleter> converted(
      g_convert_with_fallback(utf8.data(), static_cast<gssize>(utf8.size()), code_set, "UTF-8", "?",
                              nullptr, &written, &error));
  if (!converted) {
    // Only a code set that cannot be converted to at all gets here.
    g_error_free(error);
    return ascii_or_unknown(text);
  }
  return std::string(converted.get(), written);
}

}  // namespace platform_gtk
