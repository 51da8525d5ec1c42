/*
 * Shows a page's alert and confirm calls as modal GTK boxes. The view's signal opens a box and
 * returns at once; the box's response later hands the answer back, closes the prompt and destroys
 * the box.
 */
#include "shells/desktop_gtk/script_prompts.hpp"

namespace lumora::shells::desktop_gtk {
namespace {

// Any response but OK counts as a refusal, so closing the box by its title bar
// (GTK_RESPONSE_DELETE_EVENT) makes confirm() return false, as Cancel does.
void on_answer(GtkDialog* box, gint response, gpointer data) {
  auto* prompt = static_cast<WebKitScriptDialog*>(data);
  if (webkit_script_dialog_get_dialog_type(prompt) == WEBKIT_SCRIPT_DIALOG_CONFIRM) {
    webkit_script_dialog_confirm_set_confirmed(prompt, response == GTK_RESPONSE_OK);
  }
  webkit_script_dialog_close(prompt);
  webkit_script_dialog_unref(prompt);
  gtk_widget_destroy(GTK_WIDGET(box));
}

gboolean on_script_dialog(WebKitWebView* view, WebKitScriptDialog* prompt, gpointer) {
  const auto type = webkit_script_dialog_get_dialog_type(prompt);
  if (type != WEBKIT_SCRIPT_DIALOG_ALERT && type != WEBKIT_SCRIPT_DIALOG_CONFIRM) return FALSE;
  const bool confirm = type == WEBKIT_SCRIPT_DIALOG_CONFIRM;
  GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(view));
  // For a view outside any window GTK returns its topmost ancestor, or the view itself, which must
  // not be cast to a window.
  GtkWindow* parent = gtk_widget_is_toplevel(toplevel) ? GTK_WINDOW(toplevel) : nullptr;
  // Answered asynchronously: the page waits for the answer, the event loop does not.
  GtkWidget* box = gtk_message_dialog_new(
      parent, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      confirm ? GTK_MESSAGE_QUESTION : GTK_MESSAGE_INFO, confirm ? GTK_BUTTONS_OK_CANCEL : GTK_BUTTONS_OK,
      "%s", webkit_script_dialog_get_message(prompt));
  gtk_window_set_title(GTK_WINDOW(box), "Lumora3D");
  gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
  // This reference keeps the prompt alive after the handler returns; on_answer releases it.
  g_signal_connect(box, "response", G_CALLBACK(on_answer), webkit_script_dialog_ref(prompt));
  gtk_widget_show(box);
  return TRUE;
}

}  // namespace

void answer_script_prompts_natively(WebKitWebView* view) {
  g_signal_connect(view, "script-dialog", G_CALLBACK(on_script_dialog), nullptr);
}

}  // namespace lumora::shells::desktop_gtk
