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
  PictureType type;
  std::span<const std::uint8_t> (*bytes)();  // the picture's file image, carried in the program
  HotSpot hot_spot = {};                     // for a picture that becomes a pointer
};

struct ElementDescription {
  std::string_view name;
  std::optional<Integer> index;   // set for an element of a control array
  Long left, top, width, height;  // twips, from the client area's top-left corner
  bool shown;
  StoredPicture picture;
};

struct WindowDescription {
  std::u16string_view caption;
  Colour background;
  Long client_width, client_height;  // twips
  StoredPicture icon;
  std::span<const ElementDescription> elements;  // in stored order

  // The rest of the window's stored settings, which no code reads: the
  // description carries every setting of the window, used or not. The system
  // places the window, and nothing shows the font or uses the link topic.
  std::string_view name;
  Long client_left, client_top;  // twips, where the window was designed
  Font font;
  std::string_view link_topic;
  int startup_position;
  std::uint32_t frame_setting;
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
  Handler run;
};

struct Project {
  const WindowDescription& startup_form;
  std::span<const Binding> bindings;
};

}  // namespace runtime
