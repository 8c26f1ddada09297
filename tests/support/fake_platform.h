// A platform of the tests' own: it records what the program asks of the
// operating system and can be told to fail at each place where the real one can.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/error.h"
#include "runtime/form.h"
#include "runtime/platform.h"

namespace test {

struct ShellCall {
  void* owner;
  std::string verb;
  std::string file;
  bool parameters_null;
  bool directory_null;
  std::int32_t show;
};

struct MessageBoxCall {
  std::u16string prompt;
  runtime::Long style;
  std::u16string title;
};

class FakeNativeWindow : public runtime::NativeWindow {
 public:
  void show() override { shown = true; }
  runtime::Status apply_pointer(runtime::Integer shape, const runtime::Picture* image) override {
    if (pointer_status >= 0) {
      applied_shape = shape;
      applied_image = image;
    }
    return pointer_status;
  }

  bool shown = false;
  runtime::Status pointer_status = 0;
  runtime::Integer applied_shape = 0;
  const runtime::Picture* applied_image = nullptr;
};

class FakePlatform : public runtime::Platform {
 public:
  FakePlatform();
  ~FakePlatform() override;

  std::unique_ptr<runtime::NativeWindow> create_window(runtime::Form& form) override;
  int run_message_loop() override {
    window_shown_in_loop = window && window->shown;
    return loop_status;
  }
  std::string to_ansi(std::u16string_view text) override;
  void* bind_function(std::string_view library, std::string_view function) override;
  runtime::Integer message_box(std::u16string_view prompt, runtime::Long style,
                               std::u16string_view title) override;

  // What the fake shell answers, and what it was given.
  std::intptr_t shell_result = 42;
  bool shell_can_be_bound = true;
  int bind_attempts = 0;
  std::vector<ShellCall> shell_calls;

  bool message_box_fails = false;
  std::vector<MessageBoxCall> message_boxes;

  int ansi_conversions = 0;
  int ansi_conversion_that_fails = 0;  // 1-based; 0: none fails

  bool window_creation_fails = false;  // no window is made
  bool window_creation_runs_out_of_memory = false;
  FakeNativeWindow* window = nullptr;  // the last window made, owned by the runtime
  int loop_status = 0;
  bool window_shown_in_loop = false;
};

}  // namespace test
