/*
 * Implements the fake platform's failure switches and records. The fake shell function reaches its
 * platform only through a file-level pointer, which the constructor sets and the destructor
 * clears. So only the most recently constructed FakePlatform receives shell calls, and the
 * function may run only while that platform lives.
 */
#include "fake_platform.h"

#include <new>

namespace test {
namespace {

FakePlatform* current = nullptr;

std::intptr_t fake_shell_execute(void* owner, const char* verb, const char* file,
                                 const char* parameters, const char* directory, std::int32_t show) {
  current->shell_calls.push_back(
      {owner, verb, file, parameters == nullptr, directory == nullptr, show});
  return current->shell_result;
}

}  // namespace

FakePlatform::FakePlatform() { current = this; }
FakePlatform::~FakePlatform() { current = nullptr; }

std::unique_ptr<runtime::NativeWindow> FakePlatform::create_window(runtime::Form&) {
  // Plain failure is checked before running out of memory, so with both flags set the call returns
  // null.
  if (window_creation_fails) return nullptr;
  if (window_creation_runs_out_of_memory) throw std::bad_alloc();
  auto made = std::make_unique<FakeNativeWindow>();
  window = made.get();
  return made;
}

std::string FakePlatform::to_ansi(std::u16string_view text) {
  // The count covers every call and starts at 1. With the setting at 2, the first conversion
  // passes and the second throws; 0 never matches.
  if (++ansi_conversions == ansi_conversion_that_fails) throw std::bad_alloc();
  std::string ansi;
  for (char16_t c : text) ansi += c < 0x80 ? static_cast<char>(c) : '?';
  return ansi;
}

void* FakePlatform::bind_function(std::string_view library, std::string_view function) {
  ++bind_attempts;
  if (!shell_can_be_bound || library != "Shell32.dll" || function != "ShellExecuteA")
    return nullptr;
  return reinterpret_cast<void*>(&fake_shell_execute);
}

runtime::Integer FakePlatform::message_box(std::u16string_view prompt, runtime::Long style,
                                           std::u16string_view title) {
  if (message_box_fails) runtime::raise(runtime::error_number::kOutOfMemory, "no message box");
  message_boxes.push_back({std::u16string(prompt), style, std::u16string(title)});
  return 1;
}

}  // namespace test
