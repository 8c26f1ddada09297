/*
 * Windows services for the form runtime. create_window remembers the new window as the owner of
 * message boxes until the message loop ends, after which boxes have no owner. Text goes to the
 * ANSI code page, functions are bound by name from libraries, and message boxes raise a runtime
 * error when they cannot be shown.
 */
#include "platform/win32/win32_platform.h"

#include <limits>
#include <new>
#include <string>

#include "platform/win32/wide_text.h"
#include "platform/win32/window.h"
#include "runtime/error.h"

namespace platform_win32 {

std::unique_ptr<runtime::NativeWindow> Win32Platform::create_window(runtime::Form& form) {
  auto window = Window::create(instance_, form);
  owner_ = window ? window->handle() : nullptr;
  return window;
}

int Win32Platform::run_message_loop() {
  MSG message;
  BOOL got;
  // GetMessageW gives 0 at WM_QUIT and -1 on failure; both end the loop.
  while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  owner_ = nullptr;
  // At WM_QUIT, wParam holds the status given to PostQuitMessage.
  return got < 0 ? 1 : static_cast<int>(message.wParam);
}

std::string Win32Platform::to_ansi(std::u16string_view text) {
  if (text.empty()) return {};
  // The W and A conversion functions take int lengths.
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw std::bad_alloc();
  const std::wstring source = wide(text);
  const int length = static_cast<int>(source.size());
  // Called first with no buffer to measure; the explicit length means no terminator is counted or
  // written.
  const int size =
      WideCharToMultiByte(CP_ACP, 0, source.c_str(), length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) runtime::raise(runtime::error_number::kInvalidCall, "cannot convert text");
  std::string converted(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, source.c_str(), length, converted.data(), size, nullptr, nullptr);
  return converted;
}

void* Win32Platform::bind_function(std::string_view library, std::string_view function) {
  // The library stays loaded for the rest of the program: the address is kept.
  HMODULE module = LoadLibraryA(std::string(library).c_str());
  if (!module) return nullptr;
  FARPROC address = GetProcAddress(module, std::string(function).c_str());
  if (!address) {
    // Only a failed lookup frees the library; a found address keeps it loaded.
    FreeLibrary(module);
    return nullptr;
  }
  return reinterpret_cast<void*>(address);
}

runtime::Integer Win32Platform::message_box(std::u16string_view prompt, runtime::Long style,
                                            std::u16string_view title) {
  const std::wstring text = wide(prompt);
  const std::wstring caption = wide(title);
  const int button = MessageBoxW(owner_, text.c_str(), caption.c_str(), static_cast<UINT>(style));
  // MessageBoxW returns 0 only when it fails.
  if (button == 0)
    runtime::raise(runtime::error_number::kInvalidCall,
                   "cannot show the message box (error " + std::to_string(GetLastError()) + ")");
  return static_cast<runtime::Integer>(button);
}

}  // namespace platform_win32
