// libshell32.so: the shell's "open" action for the Linux program, with the
// calling shape and result rule of the Windows function of the same name.
// The file or URL goes to the default application through GIO, which starts
// it directly (never through a command interpreter) and does not wait for it.
#include <gio/gio.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <utility>

#include "platform/gtk/shell32/deadline_worker.h"

namespace {

// Results as the Windows shell gives them: above 32 means opened.
constexpr std::intptr_t kOpened = 42;
constexpr std::intptr_t kNothingToOpen = 0;
constexpr std::intptr_t kFileNotFound = 2;    // SE_ERR_FNF
constexpr std::intptr_t kAccessDenied = 5;    // SE_ERR_ACCESSDENIED
constexpr std::intptr_t kOutOfMemory = 8;     // SE_ERR_OOM
constexpr std::intptr_t kTimedOut = 28;       // SE_ERR_DDETIMEOUT
constexpr std::intptr_t kNoAssociation = 31;  // SE_ERR_NOASSOC

// GIO may wait without end on the desktop (a session bus that accepts and
// never answers), and the caller is a window's thread. An answering desktop
// takes milliseconds; after this the call gives up and the opening, should
// it ever get going, goes on alone.
constexpr std::chrono::seconds kOpenDeadline{3};

// A missing verb is the default one, which is "open" here.
bool is_open_verb(const char* verb) {
  return verb == nullptr || *verb == '\0' || g_ascii_strcasecmp(verb, "open") == 0;
}

std::intptr_t result_of(GError* error) {
  std::intptr_t result = kNoAssociation;
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND) ||
      g_error_matches(error, G_SPAWN_ERROR, G_SPAWN_ERROR_NOENT))
    result = kFileNotFound;
  else if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED) ||
           g_error_matches(error, G_SPAWN_ERROR, G_SPAWN_ERROR_ACCES))
    result = kAccessDenied;
  g_clear_error(&error);
  return result;
}

std::intptr_t open_uri(const char* uri, const char* scheme) {
  GAppInfo* app = g_app_info_get_default_for_uri_scheme(scheme);
  if (!app) return kNoAssociation;
  GList uris{const_cast<char*>(uri), nullptr, nullptr};
  GError* error = nullptr;
  const gboolean launched = g_app_info_launch_uris(app, &uris, nullptr, &error);
  g_object_unref(app);
  return launched ? kOpened : result_of(error);
}

std::intptr_t open_file(GFile* file) {
  if (!g_file_query_exists(file, nullptr)) return kFileNotFound;
  GError* error = nullptr;
  GAppInfo* app = g_file_query_default_handler(file, nullptr, &error);
  if (!app) return result_of(error);
  GList files{file, nullptr, nullptr};
  const gboolean launched = g_app_info_launch(app, &files, nullptr, &error);
  g_object_unref(app);
  return launched ? kOpened : result_of(error);
}

// A relative path is taken from `directory` when one is given, else from the
// current directory. The path arrives in UTF-8, the directory still in the
// locale's code set.
GFile* file_for_path(const char* utf8_path, const char* directory) {
  gchar* path = g_filename_from_utf8(utf8_path, -1, nullptr, nullptr, nullptr);
  if (!path) return nullptr;
  GFile* file = nullptr;
  gchar* base = directory && *directory ? g_locale_to_utf8(directory, -1, nullptr, nullptr, nullptr)
                                        : nullptr;
  gchar* base_path = base ? g_filename_from_utf8(base, -1, nullptr, nullptr, nullptr) : nullptr;
  if (base_path && !g_path_is_absolute(path)) {
    gchar* joined = g_build_filename(base_path, path, nullptr);
    file = g_file_new_for_path(joined);
    g_free(joined);
  } else {
    file = g_file_new_for_path(path);
  }
  g_free(base_path);
  g_free(base);
  g_free(path);
  return file;
}

std::intptr_t open_target(const char* utf8_target, const char* directory) {
  if (*utf8_target == '\0') return kFileNotFound;
  const char* scheme = g_uri_peek_scheme(utf8_target);  // lowercase, or null for a path
  if (scheme && g_strcmp0(scheme, "file") != 0) return open_uri(utf8_target, scheme);

  GFile* file = scheme ? g_file_new_for_uri(utf8_target) : file_for_path(utf8_target, directory);
  if (!file) return kFileNotFound;
  const std::intptr_t result = open_file(file);
  g_object_unref(file);
  return result;
}

// Opens on the library's one worker thread with copies of the text, which
// outlive a call that gives up on it. GLib serialises the session bus
// connection, so while an opening that was given up still waits, another
// could not get through either: the call times out at once instead, and once
// that opening ends the next call tries again. The Windows program's own
// shell call gives the same result (SE_ERR_DDETIMEOUT) when it times out.
std::intptr_t open_before_deadline(const char* utf8_target, const char* directory) {
  try {
    static shell32::DeadlineWorker worker;
    auto opening = [target = std::string(utf8_target),
                    base = std::string(directory ? directory : "")] {
      return open_target(target.c_str(), base.c_str());
    };
    return worker.run(std::move(opening), kOpenDeadline).value_or(kTimedOut);
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  } catch (const std::system_error&) {  // no thread to be had
    return kOutOfMemory;
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::intptr_t ShellExecuteA(
    void* /*owner*/, const char* verb, const char* file, const char* /*parameters*/,
    const char* directory, int /*show*/) {
  if (file == nullptr) return kNothingToOpen;
  if (!is_open_verb(verb)) return kNoAssociation;
  const std::unique_ptr<gchar, decltype(&g_free)> target(
      g_locale_to_utf8(file, -1, nullptr, nullptr, nullptr), g_free);
  if (!target) return kFileNotFound;  // not text of the locale's code set
  return open_before_deadline(target.get(), directory);
}
