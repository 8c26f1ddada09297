// xprobe: looks at an X display for the end-to-end tests. Each command prints
// one result on stdout and exits 0, or prints why not on stderr and exits 1.
//
//   xprobe windows            one JSON object per line for each viewable
//                             top-level window: id, title, x, y, width,
//                             height (root coordinates), transient_for, pid
//   xprobe capture WIN FILE   the window's pixels ("root" for the screen) as a
//                             binary PPM
//   xprobe cursor             the current cursor image as JSON: width, height,
//                             xhot, yhot, pixels (premultiplied 0xAARRGGBB)
//   xprobe icons WIN          the window's icon images (_NET_WM_ICON) as JSON:
//                             a list of {width, height, pixels (0xAARRGGBB)}
//   xprobe close WIN          asks the window to close (WM_DELETE_WINDOW)
//
// Window ids are decimal or 0x-hex. The display comes from $DISPLAY.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Closes the connection when main returns; fail ends through std::exit, which does not destroy
// main's locals.
struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayCloser>;

template <class T>
struct XFreer {
  void operator()(T* data) const { XFree(data); }
};

// Ends the process with status 1 after one stderr line; callers rely on it not returning.
[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "xprobe: %s\n", why.c_str());
  std::exit(1);
}

// Base 0 lets strtoul take decimal, 0x-hex and also leading-zero octal; trailing characters or an
// id of 0 are rejected, so "12x" fails while "0x1a" gives 26.
Window parse_window(Display* display, const char* text) {
  if (std::string_view(text) == "root") return DefaultRootWindow(display);
  char* end = nullptr;
  const unsigned long id = std::strtoul(text, &end, 0);
  if (!end || *end || id == 0) fail(std::string("not a window id: ") + text);
  return id;
}

// Escapes only quotes, backslashes and control bytes below 0x20; bytes from 0x80 up pass through,
// so a UTF-8 title stays UTF-8.
std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// The property's bytes, or nothing when the window does not have it.
std::vector<unsigned char> property(Display* display, Window window, const char* name, Atom type) {
  Atom actual_type = None;
  int format = 0;
  unsigned long items = 0, remaining = 0;
  unsigned char* data = nullptr;
  const Atom atom = XInternAtom(display, name, False);
  // Asks for up to 65536 32-bit units, that is 256 KiB, and leaves the property on the window.
  if (XGetWindowProperty(display, window, atom, 0, 1 << 16, False, type, &actual_type, &format,
                         &items, &remaining, &data) != Success ||
      !data)
    return {};
  std::unique_ptr<unsigned char, XFreer<unsigned char>> owned(data);
  // None means the window lacks the property; a type mismatch gives items 0 and so an empty result
  // as well.
  if (actual_type == None) return {};
  // 32-bit items come as longs on the client side.
  const std::size_t item_size = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
  // For format 32 with an 8-byte long, 3 items span 24 bytes.
  return {data, data + items * item_size};
}

// _NET_WM_NAME (UTF-8) when set, else WM_NAME. Null when the window has neither.
std::unique_ptr<std::string> title(Display* display, Window window) {
  const auto utf8 =
      property(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False));
  // An empty _NET_WM_NAME counts as unset and falls back to WM_NAME.
  if (!utf8.empty()) return std::make_unique<std::string>(utf8.begin(), utf8.end());
  XTextProperty text{};
  if (!XGetWMName(display, window, &text)) return nullptr;
  std::unique_ptr<unsigned char, XFreer<unsigned char>> owned(text.value);
  // The WM_NAME bytes are copied as they are, in whatever encoding the window set them.
  return std::make_unique<std::string>(reinterpret_cast<char*>(text.value), text.nitems);
}

long pid(Display* display, Window window) {
  const auto data = property(display, window, "_NET_WM_PID", XA_CARDINAL);
  if (data.size() < sizeof(long)) return 0;
  long value = 0;
  std::memcpy(&value, data.data(), sizeof value);
  return value;
}

int list_windows(Display* display) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  // Only direct children of the root are listed, in stacking order from bottom to top.
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    fail("cannot read the window tree");
  std::unique_ptr<Window, XFreer<Window>> owned(children);
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    // Unmapped windows, and mapped ones with an unmapped ancestor, are skipped.
    if (!XGetWindowAttributes(display, children[i], &attributes) ||
        attributes.map_state != IsViewable)
      continue;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, children[i], root, 0, 0, &x, &y, &child);
    Window owner = 0;
    // A transient_for of 0 in the output means the window has no such hint.
    if (!XGetTransientForHint(display, children[i], &owner)) owner = 0;
    const auto name = title(display, children[i]);
    // Each line also carries override_redirect, true for windows that bypass the window manager,
    // such as menus.
    std::printf(
        "{\"id\": %lu, \"title\": %s, \"x\": %d, \"y\": %d, \"width\": %d, \"height\": %d, "
        "\"transient_for\": %lu, \"pid\": %ld, \"override_redirect\": %s}\n",
        children[i], name ? json_string(*name).c_str() : "null", x, y, attributes.width,
        attributes.height, owner, pid(display, children[i]),
        attributes.override_redirect ? "true" : "false");
  }
  return 0;
}

int capture(Display* display, Window window, const char* file) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) fail("no such window");
  // Reads the whole window from its own origin, in ZPixmap format with all planes.
  XImage* image =
      XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) fail("cannot read the window's pixels");
  FILE* out = std::fopen(file, "wb");
  if (!out) fail(std::string("cannot write ") + file);
  // Binary PPM: a header with width, height and maxval 255, then 3 bytes per pixel, row by row.
  std::fprintf(out, "P6\n%d %d\n255\n", image->width, image->height);
  std::vector<unsigned char> row(static_cast<std::size_t>(image->width) * 3);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // The shifts of 16 and 8 suit masks 0xff0000 and 0xff00: pixel 0x123456 writes the bytes
      // 0x12, 0x34, 0x56.
      row[x * 3 + 0] = static_cast<unsigned char>((pixel & image->red_mask) >> 16);
      row[x * 3 + 1] = static_cast<unsigned char>((pixel & image->green_mask) >> 8);
      row[x * 3 + 2] = static_cast<unsigned char>(pixel & image->blue_mask);
    }
    std::fwrite(row.data(), 1, row.size(), out);
  }
  XDestroyImage(image);
  // A failed close can mean unwritten data, so it fails the command.
  if (std::fclose(out) != 0) fail(std::string("cannot write ") + file);
  return 0;
}

int cursor(Display* display) {
  int event_base = 0, error_base = 0;
  if (!XFixesQueryExtension(display, &event_base, &error_base)) fail("no XFIXES extension");
  int major = 0, minor = 0;
  // XFIXES expects its version to be queried before its other requests.
  XFixesQueryVersion(display, &major, &minor);
  std::unique_ptr<XFixesCursorImage, XFreer<XFixesCursorImage>> image(
      XFixesGetCursorImage(display));
  if (!image) fail("cannot read the cursor image");
  std::printf("{\"width\": %d, \"height\": %d, \"xhot\": %d, \"yhot\": %d, \"serial\": %lu, ",
              image->width, image->height, image->xhot, image->yhot, image->cursor_serial);
  std::printf("\"pixels\": [");
  const int count = image->width * image->height;
  for (int i = 0; i < count; ++i)
    std::printf("%s%lu", i ? ", " : "", image->pixels[i] & 0xFFFFFFFFul);
  std::printf("]}\n");
  return 0;
}

int icons(Display* display, Window window) {
  const auto data = property(display, window, "_NET_WM_ICON", XA_CARDINAL);
  // Trailing bytes short of a whole long are dropped.
  std::vector<unsigned long> values(data.size() / sizeof(long));
  std::memcpy(values.data(), data.data(), values.size() * sizeof(long));
  std::printf("[");
  // _NET_WM_ICON is a run of images, each as width, height, then width*height pixels; the values
  // {2, 1, a, b} print one 2x1 image.
  for (std::size_t at = 0; at + 2 <= values.size();) {
    const unsigned long width = values[at], height = values[at + 1];
    at += 2;
    // An image claiming more pixels than remain stops the command with status 1 after "[" has
    // already been printed.
    if (width * height > values.size() - at) fail("a truncated icon image");
    // at is 2 only after the first header, so the comma goes before every later image.
    std::printf("%s{\"width\": %lu, \"height\": %lu, \"pixels\": [", at > 2 ? ", " : "", width,
                height);
    for (unsigned long i = 0; i < width * height; ++i)
      std::printf("%s%lu", i ? ", " : "", values[at + i] & 0xFFFFFFFFul);
    std::printf("]}");
    at += width * height;
  }
  std::printf("]\n");
  return 0;
}

int close_window(Display* display, Window window) {
  // A WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, as window managers send it, leaves
  // the closing to the program.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With NoEventMask the event goes only to the client that created the window.
  if (!XSendEvent(display, window, False, NoEventMask, &event)) fail("cannot send the request");
  // XSync flushes the request and lets its errors reach the handler before the process exits.
  XSync(display, False);
  return 0;
}

int usage() {
  std::fputs("usage: xprobe windows | capture WIN FILE | cursor | icons WIN | close WIN\n", stderr);
  return 2;
}

// BadWindow and BadMatch are ignored, so the listing goes on when a window vanished; any other X
// error stops the command with its text.
int swallow_errors(Display*, XErrorEvent* error) {
  // A window may vanish between listing and asking; that is no failure here.
  if (error->error_code == BadWindow || error->error_code == BadMatch) return 0;
  char text[128];
  XGetErrorText(error->display, error->error_code, text, sizeof text);
  fail(text);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string_view command = argv[1];
  DisplayHandle display(XOpenDisplay(nullptr));
  if (!display) fail("cannot open the display");
  // Installed before any request, so each later X error goes through swallow_errors.
  XSetErrorHandler(swallow_errors);

  // A known command with the wrong argument count falls through to usage and status 2.
  if (command == "windows" && argc == 2) return list_windows(display.get());
  if (command == "capture" && argc == 4)
    return capture(display.get(), parse_window(display.get(), argv[2]), argv[3]);
  if (command == "cursor" && argc == 2) return cursor(display.get());
  if (command == "icons" && argc == 3)
    return icons(display.get(), parse_window(display.get(), argv[2]));
  if (command == "close" && argc == 3)
    return close_window(display.get(), parse_window(display.get(), argv[2]));
  return usage();
}
