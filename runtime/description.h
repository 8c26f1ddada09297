// The constant description of a program's window, from which the runtime
// creates it, and the table that binds the window's events to handlers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/types.h"

namespace runtime {

class FormApi;

inline constexpr int kTwipsPerPixel = 15;

struct Colour {
  std::uint8_t red, green, blue;
};

struct Font {
  std::string_view name;
  double points;
  int weight;
  int charset;
  bool italic, underline, strikeout;
};

struct StoredPicture {
  enum class Format { Bitmap, Icon } format;
  std::span<const std::uint8_t> (*bytes)();  // the picture's file image, carried in the program
};

struct ElementDescription {
  std::string_view name;
  std::optional<Integer> index;   // set for an element of a control array
  Long left, top, width, height;  // twips, from the client area's top-left corner
  bool shown;
  StoredPicture picture;
};

struct WindowDescription {
  std::string_view name;
  std::u16string_view caption;
  Colour background;
  Long client_left, client_top, client_width, client_height;  // twips
  StoredPicture icon;
  Font font;
  std::string_view link_topic;
  int startup_position;
  std::uint32_t frame_setting;                   // stored with the window; nothing reads it
  std::span<const ElementDescription> elements;  // in stored order
};

// Events that can run code. Every other event of the window runs none.
enum class Event { Click, MouseMove };

struct EventArgs {
  const Integer* index = nullptr;  // the element index, for an element of a control array
  Integer button = 0;
  Integer shift = 0;
  float x = 0;  // twips
  float y = 0;
};

using Handler = void (*)(FormApi& me, const EventArgs& args);

struct Binding {
  std::string_view element;  // "Form" for the window's own events
  Event event;
  std::string_view handler;
  Handler run;
};

struct Project {
  const WindowDescription& startup_form;
  std::span<const Binding> bindings;
};

}  // namespace runtime
