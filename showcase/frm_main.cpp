/*
 * Handles frmMain's mouse events: moving over a picture element sets the form's pointer to a hand
 * read from imgMouseIcon, or to the default, and clicking a link element opens its URL through
 * OpenLink. The img handlers and OpenLink run each step under ResumeNext, so a failing step is
 * skipped and the next still runs.
 */
#include "showcase/frm_main.h"

#include "runtime/error.h"
#include "runtime/resume_next.h"
#include "runtime/strings.h"
#include "showcase/failure_message.h"
#include "showcase/links.h"
#include "showcase/shell.h"

namespace showcase {

using runtime::check_result;
using runtime::Integer;
using runtime::Interface;
using runtime::Long;
using runtime::Ref;
using runtime::String;

runtime::Ref<runtime::PictureElementApi> frmMain::imgMouseIcon(runtime::FormApi& me) {
  auto holder = me.element("imgMouseIcon");
  // This raise ends only the caller's ResumeNext step.
  if (!holder) runtime::raise(runtime::error_number::kInvalidCall, "imgMouseIcon is missing");
  return holder;
}

runtime::Boolean frmMain::OpenLink(runtime::FormApi& me, std::u16string_view url) {
  String link(url);  // its own copy; running out of memory here leaves OpenLink
  runtime::ResumeNext on_error;
  auto& services = me.services();
  Long result = 0;
  runtime::Boolean success = runtime::kFalse;

  // If binding or converting fails here, result stays 0, which counts as failure below and brings
  // up the message.
  on_error([&] {
    std::string file = services.to_ansi(link);
    std::string verb = services.to_ansi(String(u"open"));
    result = static_cast<Long>(services.call(ShellExecuteA, nullptr, verb.c_str(), file.c_str(),
                                             nullptr, nullptr, kShowNormal));
    runtime::release(file, verb);
  });
  // The shell's open action returns a value above 32 on success; for example 0 gives kFalse and
  // the message box.
  success = result > 32 ? runtime::kTrue : runtime::kFalse;
  if (success) return success;

  on_error([&] {
    String first_half = runtime::concat(String(kFailureLine1), String(kLineBreak));
    String prompt = runtime::concat(first_half, String(kFailureLine2));
    String title(kFailureTitle);  // empty, and still given
    // Its answer is ignored, and a failure here still returns kFalse.
    services.message_box(prompt, kInformationStyle, title);
    runtime::release(prompt, first_half, title);
  });
  return success;
}

void frmMain::img_Click(runtime::FormApi& me, const Integer& index) {
  Ref<runtime::FormApi> window(&me);
  runtime::ResumeNext on_error;
  const Link* row = nullptr;
  // An exception here leaves row null, so nothing is opened.
  on_error([&] { row = link_for(index); });
  if (row) on_error([&] { OpenLink(me, row->url); });
}

void frmMain::img_MouseMove(runtime::FormApi& me, const Integer& index, Integer, Integer, float,
                            float) {
  Ref<runtime::FormApi> window(&me);
  runtime::ResumeNext on_error;
  enum class Over { Unknown, LinkElement, OtherElement } over = Over::Unknown;

  // Indices 0 and 2 to 5 are link elements, matching the link table; 1, 6 and above, and negatives
  // are not: for -1, the test i <= 1 picks OtherElement.
  on_error([&] {
    const Integer i = index;
    if (i == 0)
      over = Over::LinkElement;
    else if (i <= 1)
      over = Over::OtherElement;
    else if (i <= 5)
      over = Over::LinkElement;
    else
      over = Over::OtherElement;
  });

  if (over == Over::LinkElement) {
    on_error([&] {
      Ref<runtime::PictureElementApi> holder = imgMouseIcon(me);
      Ref<runtime::Picture> hand;
      check_result(holder->read_picture(hand), holder.get(), Interface::PictureElement, "Picture");
      check_result(me.set_pointer_image(hand.get()), &me, Interface::Form, "MouseIcon");
      runtime::release(holder, hand);
    });
    // A step of its own, so the custom shape is still set when reading or assigning the hand image
    // failed.
    on_error([&] {
      check_result(me.set_pointer_shape(runtime::to_integer(runtime::kPointerCustom)), &me,
                   Interface::Form, "MousePointer");
    });
  } else if (over == Over::OtherElement) {
    on_error([&] {
      check_result(me.set_pointer_shape(runtime::to_integer(runtime::kPointerDefault)), &me,
                   Interface::Form, "MousePointer");
    });
  }
}

void frmMain::Form_MouseMove(runtime::FormApi& me, Integer, Integer, float, float) {
  Ref<runtime::FormApi> window(&me);  // released on every way out, an error's too
  // With no ResumeNext here, an exception from this call leaves the handler.
  check_result(me.set_pointer_shape(runtime::to_integer(runtime::kPointerDefault)), &me,
               Interface::Form, "MousePointer");
}

}  // namespace showcase
