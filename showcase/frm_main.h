// The program's window and its three event handlers.
#pragma once

#include <string_view>

#include "runtime/form_api.h"
#include "runtime/types.h"

namespace showcase {

class frmMain {
 public:
  // Opens the page of a link element; any other element does nothing.
  static void img_Click(runtime::FormApi& me, const runtime::Integer& index);
  // The hand over a link element, the default pointer over any other.
  static void img_MouseMove(runtime::FormApi& me, const runtime::Integer& index,
                            runtime::Integer button, runtime::Integer shift, float x, float y);
  // The default pointer over the window's background.
  static void Form_MouseMove(runtime::FormApi& me, runtime::Integer button, runtime::Integer shift,
                             float x, float y);

  // Hands a URL to the shell's open action and shows the failure message when
  // the shell fails. Returns kTrue when the shell opened it.
  static runtime::Boolean OpenLink(runtime::FormApi& me, std::u16string_view url);

 private:
  static runtime::Ref<runtime::PictureElementApi> imgMouseIcon(runtime::FormApi& me);
};

}  // namespace showcase
