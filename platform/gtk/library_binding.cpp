#include "platform/gtk/library_binding.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>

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

}  // namespace

std::string shared_object_name(std::string_view library) {
  std::string name = lowercase(library);
  if (name.ends_with(kWindowsSuffix)) name.resize(name.size() - kWindowsSuffix.size());
  if (name.empty() || name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
    return {};
  return "lib" + name + ".so";
}

void* bind_library_function(std::string_view library, std::string_view function) {
  const std::string file = shared_object_name(library);
  const std::string directory = program_directory();
  if (file.empty() || directory.empty() || function.find('\0') != std::string_view::npos)
    return nullptr;

  void* handle = dlopen((directory + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  void* address = dlsym(handle, std::string(function).c_str());
  if (!address) dlclose(handle);  // nothing of it is in use; a later call loads it anew
  return address;
}

}  // namespace platform_gtk
