#include "shells/desktop_gtk/tray_indicator.hpp"

#include <gtk/gtk.h>
#include <libayatana-appindicator/app-indicator.h>

namespace lumora::shells::desktop_gtk {

struct TrayIndicator::State {
  std::function<void(const std::string&)> chosen;
  std::vector<std::string> ids;  // the menu items point at these
  AppIndicator* indicator = nullptr;
  GtkWidget* menu = nullptr;
};

TrayIndicator::TrayIndicator(const std::filesystem::path& icon_file, const std::string& title,
                             const std::vector<TrayMenuEntry>& entries,
                             std::function<void(const std::string& id)> chosen)
    : state_(std::make_unique<State>()) {
  state_->chosen = std::move(chosen);
  state_->ids.reserve(entries.size());
  state_->menu = gtk_menu_new();
  g_object_ref_sink(state_->menu);
  for (const auto& entry : entries) {
    if (entry.id.empty()) {
      gtk_menu_shell_append(GTK_MENU_SHELL(state_->menu), gtk_separator_menu_item_new());
      continue;
    }
    GtkWidget* item = gtk_menu_item_new_with_label(entry.label.c_str());
    g_object_set_data(G_OBJECT(item), "lumora-state", state_.get());
    g_signal_connect(item, "activate", G_CALLBACK(+[](GtkMenuItem* activated, gpointer id) {
                       auto* state =
                           static_cast<State*>(g_object_get_data(G_OBJECT(activated), "lumora-state"));
                       state->chosen(*static_cast<const std::string*>(id));
                     }),
                     &state_->ids.emplace_back(entry.id));
    gtk_menu_shell_append(GTK_MENU_SHELL(state_->menu), item);
  }
  gtk_widget_show_all(state_->menu);

  // The icon is given by its absolute path, which tray hosts accept as an icon name. Not by name and
  // folder: with an icon theme folder set, this AppIndicator reads past the end of GTK's search path.
  state_->indicator =
      app_indicator_new("lumora3d", icon_file.c_str(), APP_INDICATOR_CATEGORY_APPLICATION_STATUS);
  app_indicator_set_title(state_->indicator, title.c_str());
  app_indicator_set_menu(state_->indicator, GTK_MENU(state_->menu));
  app_indicator_set_status(state_->indicator, APP_INDICATOR_STATUS_ACTIVE);
}

TrayIndicator::~TrayIndicator() {
  app_indicator_set_status(state_->indicator, APP_INDICATOR_STATUS_PASSIVE);
  g_object_unref(state_->indicator);
  gtk_widget_destroy(state_->menu);
  g_object_unref(state_->menu);
}

}  // namespace lumora::shells::desktop_gtk
