#include "platform/gtk/library_binding.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>

#include "platform/gtk/elf_check.h"

namespace platform_gtk {
namespace {

constexpr std::string_view kWindowsSuffix = ".dll";

std::string lowercase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The directory of the running program, from /proc/self/exe; empty if unknown.
std::string program_directory() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  const std::string_view program(path, static_cast<std::size_t>(length));
  const auto slash = program.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(program.substr(0, slash));
}

// Whether the file at `path` can be handed to the loader without harm.
//
// It is checked, then loaded by its path, so a file put in its place in the
// instant between escapes the check. Loading the checked descriptor through
// /proc/self/fd/N would close that gap, but the loader and debuggers keep that
// name for the library: once the descriptor closes it means another file (the
// loader answers a later library opened under the same number with this one;
// a debugger reads its own descriptor N).
bool is_loadable(const std::string& path) { return is_complete_shared_object_file(path.c_str()); }

// "Shell32.dll" -> "libshell32.so"; empty for a name that is not a plain file name.
std::string shared_object_name(std::string_view library) {
  std::string name = lowercase(library);
  if (name.ends_with(kWindowsSuffix)) name.resize(name.size() - kWindowsSuffix.size());
  if (name.empty() || name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
    return {};
  return "lib" + name + ".so";
}

}  // namespace

void* bind_library_function(std::string_view library, std::string_view function) {
  const std::string file = shared_object_name(library);
  const std::string directory = program_directory();
  if (file.empty() || directory.empty() || function.find('\0') != std::string_view::npos)
    return nullptr;

  const std::string path = directory + "/" + file;
  if (!is_loadable(path)) return nullptr;  // as the Windows loader refuses a damaged file
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  void* address = dlsym(handle, std::string(function).c_str());
  if (!address) dlclose(handle);  // nothing of it is in use; a later call loads it anew
  return address;
}

}  // namespace platform_gtk
