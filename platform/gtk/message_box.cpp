#include "platform/gtk/message_box.h"

#include "platform/gtk/text.h"
#include "runtime/error.h"

namespace gtk_platform {
namespace {

constexpr runtime::Long kButtonsMask = 0x0F;
constexpr runtime::Long kOkOnly = 0;
constexpr runtime::Long kIconMask = 0x70;
constexpr runtime::Integer kOkChosen = 1;

GtkMessageType message_type(runtime::Long style) {
  switch (style & kIconMask) {
    case 16:
      return GTK_MESSAGE_ERROR;
    case 32:
      return GTK_MESSAGE_QUESTION;
    case 48:
      return GTK_MESSAGE_WARNING;
    case 64:
      return GTK_MESSAGE_INFO;
    default:
      return GTK_MESSAGE_OTHER;
  }
}

}  // namespace

runtime::Integer run_message_box(GtkWindow* owner, std::u16string_view prompt, runtime::Long style,
                                 std::u16string_view title) {
  if ((style & kButtonsMask) != kOkOnly)
    runtime::raise(runtime::error_number::kInvalidCall, "Only an OK button is supported");
  const std::string text = to_utf8(prompt);
  const std::string caption = to_utf8(title);

  GtkWidget* dialog = gtk_message_dialog_new(
      owner, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), message_type(style),
      GTK_BUTTONS_OK, "%s", text.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), caption.c_str());
  gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER_ON_PARENT);
  // Runs a loop of its own: the owner still repaints, but its input goes to
  // the dialog's grab until the dialog ends, however it is closed.
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  return kOkChosen;
}

}  // namespace gtk_platform
