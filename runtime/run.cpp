/*
 * Builds the start-up form and its native window, exits with status 1 and a stderr line when
 * either fails, and otherwise shows the window and returns the message loop's status.
 */
#include "runtime/run.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "runtime/form.h"

namespace runtime {

int run(const Project& project, Platform& platform) {
  Services services(platform);
  Ref<Form> form;
  std::unique_ptr<NativeWindow> native;
  try {
    form = make<Form>(project, services);
    native = platform.create_window(*form);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "cannot create the window: %s\n", failure.what());
    return 1;
  }
  if (!native) {
    std::fprintf(stderr, "cannot create the window\n");
    return 1;
  }
  form->attach(native.get());
  native->show();
  const int status = platform.run_message_loop();
  // Detaches the form first, because native is destroyed before form at return.
  form->attach(nullptr);
  return status;
}

}  // namespace runtime
