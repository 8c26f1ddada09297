#include "platform/gtk/message_box.h"

#include "platform/gtk/information_icon.h"
#include "platform/gtk/text.h"
#include "runtime/error.h"

namespace platform_gtk {
namespace {

constexpr runtime::Long kButtonsMask = 0x0F;
constexpr runtime::Long kOkOnly = 0;
constexpr runtime::Long kIconMask = 0x70;
constexpr runtime::Long kInformationIcon = 64;
constexpr int kIconSize = 48;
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
  if ((style & kIconMask) == kInformationIcon) {
    // Beside the text, at its top: the text's area sits in a row of its own.
    GtkWidget* text_area = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog));
    GtkWidget* row = gtk_widget_get_parent(text_area);
    GtkWidget* icon = information_icon(kIconSize);
    gtk_widget_set_valign(icon, GTK_ALIGN_START);
    gtk_box_pack_start(GTK_BOX(row), icon, FALSE, FALSE, 0);
    gtk_box_reorder_child(GTK_BOX(row), icon, 0);
    gtk_widget_show(icon);
  }
  gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER_ON_PARENT);
  // The dialog's grab stays in a window group of its own, and the owner is
  // made insensitive instead: a grab over the owner would also swallow its
  // close request, and closing the window ends the program even now.
  GtkWindowGroup* group = gtk_window_group_new();
  gtk_window_group_add_window(group, GTK_WINDOW(dialog));
  g_object_unref(group);  // the dialog holds it

  GtkWidget* blocked = owner ? GTK_WIDGET(owner) : nullptr;  // null once the owner is gone
  if (blocked) {
    g_object_add_weak_pointer(G_OBJECT(blocked), reinterpret_cast<gpointer*>(&blocked));
    gtk_widget_set_sensitive(blocked, FALSE);
  }
  // Runs a loop of its own: the owner still repaints while it waits. The
  // dialog may be destroyed with its owner meanwhile, so it is held.
  g_object_ref(dialog);
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  g_object_unref(dialog);
  if (blocked) {
    g_object_remove_weak_pointer(G_OBJECT(blocked), reinterpret_cast<gpointer*>(&blocked));
    gtk_widget_set_sensitive(blocked, TRUE);
  }
  return kOkChosen;
}

}  // namespace platform_gtk
