// The runtime services that the program's procedures call: text conversion,
// declared library functions, the message box, and the hand-over of an error
// that leaves an event handler.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "runtime/platform.h"
#include "runtime/types.h"

namespace runtime {

// A library function that the program declares and binds by name at its first call.
struct Declaration {
  std::string_view library;
  std::string_view function;
};

template <class Procedure>
struct Declared {
  Declaration declaration;
};

class Services {
 public:
  explicit Services(Platform& platform) : platform_(platform) {}

  // 8-bit text in the system's code page.
  std::string to_ansi(const String& text) { return platform_.to_ansi(text); }

  // The bound address of a declared function. A failed binding raises an error
  // and is tried again at the next call; a successful one is kept.
  void* bind(const Declaration& declaration);

  template <class Procedure, class... Args>
  auto call(const Declared<Procedure>& declared, Args... args) {
    auto procedure = reinterpret_cast<Procedure>(bind(declared.declaration));
    return procedure(args...);
  }

  // The message box; `title` is given explicitly, even when empty.
  Integer message_box(const String& prompt, Long style, const String& title);

  // An error that left an event handler: the runtime takes it over and the
  // program goes on. Kept for whoever wants to look (tests, a debugger).
  void take_over_event_error(Long number) {
    ++event_errors_;
    last_event_error_ = number;
  }
  int event_errors() const { return event_errors_; }
  Long last_event_error() const { return last_event_error_; }

 private:
  Platform& platform_;
  std::vector<std::pair<const Declaration*, void*>> bound_;
  int event_errors_ = 0;
  Long last_event_error_ = 0;
};

}  // namespace runtime
