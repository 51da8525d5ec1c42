/*
 * Lets the user choose files and passes addresses and files on to the desktop. Both dialogs go
 * through run_dialog: it posts a function that builds the dialog to GTK's thread, and the calling
 * thread waits on a future that the response handler fills. The window's parent is asked for
 * inside that function, when the dialog is built. Addresses and files to reveal need no answer
 * from the user and skip this hand-over.
 */
#include "shells/desktop_gtk/gtk_desktop_services.hpp"

#include <cctype>
#include <filesystem>

#include "platform/reveal_file.hpp"
#include "shells/desktop_gtk/main_thread.hpp"

namespace lumora::shells::desktop_gtk {
namespace {

// "glb" -> "*.[gG][lL][bB]": GTK's patterns are case-sensitive, file names on the desktop are not.
std::string case_insensitive_pattern(const std::string& extension) {
  std::string pattern = "*.";
  for (char c : extension) {
    // std::isalpha is undefined for negative values, which a plain char holds for bytes above 127
    // where it is signed.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalpha(byte)) {
      pattern += {'[', static_cast<char>(std::tolower(byte)), static_cast<char>(std::toupper(byte)), ']'};
    } else if (c == '*' || c == '?' || c == '[' || c == ']') {
      // In brackets a pattern character stands for itself.
      pattern += {'[', c, ']'};
    } else {
      pattern += c;
    }
  }
  return pattern;
}

void add_filters(GtkFileChooser* chooser, const std::vector<desktop::FileFilter>& filters) {
  for (const auto& filter : filters) {
    GtkFileFilter* gtk_filter = gtk_file_filter_new();
    gtk_file_filter_set_name(gtk_filter, filter.name.c_str());
    for (const auto& extension : filter.extensions) {
      // A lone "*" is passed unchanged to match every name; the function would turn it into
      // "*.[*]", which matches only names ending in a literal ".*".
      gtk_file_filter_add_pattern(gtk_filter,
                                  extension == "*" ? "*" : case_insensitive_pattern(extension).c_str());
    }
    gtk_file_chooser_add_filter(chooser, gtk_filter);  // takes the filter
  }
}

// An array when several may be chosen, even for one file; otherwise the first path, or null when
// there is none.
Json chosen_paths(GtkFileChooser* chooser, bool multiple) {
  GSList* files = gtk_file_chooser_get_filenames(chooser);
  Json paths = Json::array();
  for (GSList* item = files; item; item = item->next) {
    paths.push_back(static_cast<const char*>(item->data));
    // The strings are ours to free, and g_slist_free below frees only the links.
    g_free(item->data);
  }
  g_slist_free(files);
  if (multiple) return paths;
  return paths.empty() ? Json(nullptr) : paths.front();
}

// Shows the dialog on GTK's thread and waits for the user's answer: the chosen path(s), or null.
Result<Json> run_dialog(std::function<GtkFileChooserNative*()> make, bool multiple) {
  // Shared, because the caller may stop waiting when the loop ends while the posted task or an
  // open dialog still holds the promise.
  auto answer = std::make_shared<std::promise<Json>>();
  auto done = answer->get_future();
  post_to_main([make = std::move(make), answer, multiple] {
    GtkFileChooserNative* dialog = make();
    struct Pending {
      std::shared_ptr<std::promise<Json>> answer;
      bool multiple;
    };
    // Pending is deleted by the closure's own notifier, so it goes with the signal connection,
    // whether or not the user ever answered.
    g_signal_connect_data(
        dialog, "response", G_CALLBACK(+[](GtkNativeDialog* native, gint response, gpointer data) {
          auto& pending = *static_cast<Pending*>(data);
          // Cancelling or closing the dialog is not an error: the answer is null.
          pending.answer->set_value(response == GTK_RESPONSE_ACCEPT
                                        ? chosen_paths(GTK_FILE_CHOOSER(native), pending.multiple)
                                        : Json(nullptr));
          // GTK does not own native dialogs: the reference from make() has kept this one alive
          // until now.
          g_object_unref(native);
        }),
        new Pending{answer, multiple}, [](gpointer data, GClosure*) { delete static_cast<Pending*>(data); },
        GConnectFlags{});
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  });
  // Once the loop has ended no response can arrive, so the caller gets an error instead of waiting
  // forever.
  if (!wait_unless_loop_ended(done)) return fail("The application is closing");
  return done.get();
}

}  // namespace

Result<Json> GtkDesktopServices::open_dialog(const desktop::OpenDialogOptions& options) {
  // `options` is copied into the task, which may still be queued after this call has given up;
  // `this` is only pointed to and has to live on.
  return run_dialog(
      [this, options] {
        const auto action =
            options.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
        const std::string title =
            options.title.empty() ? (options.directory ? "Open Folder" : "Open File") : options.title;
        // The two nulls leave the button labels to GTK.
        GtkFileChooserNative* dialog =
            gtk_file_chooser_native_new(title.c_str(), parent_(), action, nullptr, nullptr);
        auto* chooser = GTK_FILE_CHOOSER(dialog);
        gtk_file_chooser_set_select_multiple(chooser, options.multiple);
        add_filters(chooser, options.filters);
        return dialog;
      },
      options.multiple);
}

Result<Json> GtkDesktopServices::save_dialog(const desktop::SaveDialogOptions& options) {
  return run_dialog(
      [this, options] {
        const std::string title = options.title.empty() ? "Save File" : options.title;
        GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
            title.c_str(), parent_(), GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
        auto* chooser = GTK_FILE_CHOOSER(dialog);
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        add_filters(chooser, options.filters);
        if (!options.default_path.empty()) {
          // "/home/me/scene.glb" opens /home/me and suggests "scene.glb"; a bare "scene.glb" sets
          // only the name and leaves the folder to GTK.
          const std::filesystem::path suggested(options.default_path);
          if (suggested.has_parent_path()) {
            gtk_file_chooser_set_current_folder(chooser, suggested.parent_path().c_str());
          }
          gtk_file_chooser_set_current_name(chooser, suggested.filename().c_str());
        }
        return dialog;
      },
      false);
}

Result<void> GtkDesktopServices::open_url(const std::string& url) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) {
    // The message is copied before g_clear_error frees it.
    std::string text = error ? error->message : "no handler";
    g_clear_error(&error);
    return fail("Could not open " + url + ": " + text);
  }
  return {};
}

Result<void> GtkDesktopServices::reveal_file(const std::filesystem::path& file) {
  return platform::reveal_file(file);
}

}  // namespace lumora::shells::desktop_gtk
