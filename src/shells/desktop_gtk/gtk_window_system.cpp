#include "shells/desktop_gtk/gtk_window_system.hpp"

#include <atomic>
#include <cmath>
#include <optional>

#include "shells/desktop_gtk/fullscreen_watch.hpp"
#include "shells/desktop_gtk/main_thread.hpp"
#include "shells/desktop_gtk/window_backend.hpp"

namespace lumora::shells::desktop_gtk {
namespace {

int32_t to_physical(double logical, double scale) {
  return static_cast<int32_t>(std::lround(logical * scale));
}

// Under X11 GDK gives a monitor the name of its RandR monitor or output as its model ("HDMI-1", or the
// name given with `xrandr --setmonitor`); a Wayland compositor gives the product's model.
std::string name_of(GdkMonitor* monitor) {
  const char* model = gdk_monitor_get_model(monitor);
  return model ? model : "";
}

desktop::Monitor monitor_of(GdkMonitor* monitor) {
  GdkRectangle geometry;
  GdkRectangle work_area;
  gdk_monitor_get_geometry(monitor, &geometry);
  gdk_monitor_get_workarea(monitor, &work_area);
  const double scale = gdk_monitor_get_scale_factor(monitor);
  const auto size = [scale](int width, int height) {
    return desktop::PhysicalSize{static_cast<uint32_t>(to_physical(width, scale)),
                                 static_cast<uint32_t>(to_physical(height, scale))};
  };
  return {.position = {to_physical(geometry.x, scale), to_physical(geometry.y, scale)},
          .size = size(geometry.width, geometry.height),
          .work_area_position = {to_physical(work_area.x, scale), to_physical(work_area.y, scale)},
          .work_area_size = size(work_area.width, work_area.height),
          .scale_factor = scale,
          .name = name_of(monitor)};
}

std::vector<desktop::Monitor> all_monitors() {
  std::vector<desktop::Monitor> monitors;
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return monitors;
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    monitors.push_back(monitor_of(gdk_display_get_monitor(display, i)));
  }
  return monitors;
}

// The window's transparent background shows the desktop only with a visual that has an alpha channel;
// without one (an X server without the Composite extension) it stays opaque.
void use_alpha_visual(GtkWidget* window) {
  GdkVisual* visual = gdk_screen_get_rgba_visual(gtk_widget_get_screen(window));
  if (!visual) {
    g_warning("No visual with an alpha channel: the display case is drawn opaque");
    return;
  }
  gtk_widget_set_visual(window, visual);
  gtk_widget_set_app_paintable(window, TRUE);
}

}  // namespace

class GtkWindowSystem::ShellWindow final : public desktop::Window {
 public:
  ShellWindow(GtkWindowSystem& system, const desktop::WindowDefinition& definition, GtkWidget* window,
              GtkWidget* content)
      : system_(system), definition_(definition), window_(GTK_WINDOW(window)), content_(content) {}

  [[nodiscard]] std::string label() const override { return definition_.label; }

  Result<desktop::PhysicalPosition> outer_position() override {
    return on_window<desktop::PhysicalPosition>([](ShellWindow& self) -> Result<desktop::PhysicalPosition> {
      const GdkRectangle frame = self.frame();
      const double scale = self.scale();
      return desktop::PhysicalPosition{to_physical(frame.x, scale), to_physical(frame.y, scale)};
    });
  }
  Result<desktop::PhysicalSize> outer_size() override {
    return on_window<desktop::PhysicalSize>([](ShellWindow& self) -> Result<desktop::PhysicalSize> {
      const GdkRectangle frame = self.frame();
      const double scale = self.scale();
      return desktop::PhysicalSize{static_cast<uint32_t>(to_physical(frame.width, scale)),
                                   static_cast<uint32_t>(to_physical(frame.height, scale))};
    });
  }
  Result<bool> is_visible() override {
    return flag([](ShellWindow& self) { return gtk_widget_get_visible(GTK_WIDGET(self.window_)) != FALSE; });
  }
  Result<bool> is_minimized() override {
    return flag([](ShellWindow& self) { return (self.state() & GDK_WINDOW_STATE_ICONIFIED) != 0; });
  }
  Result<bool> is_maximized() override {
    return flag([](ShellWindow& self) { return gtk_window_is_maximized(self.window_) != FALSE; });
  }
  Result<bool> is_focused() override {
    return flag([](ShellWindow& self) { return gtk_window_is_active(self.window_) != FALSE; });
  }
  Result<bool> is_always_on_top() override {
    return flag([](ShellWindow& self) { return self.always_on_top_; });
  }
  Result<double> scale_factor() override {
    return on_window<double>([](ShellWindow& self) -> Result<double> { return self.scale(); });
  }

  Result<void> show() override {
    return act([](ShellWindow& self) {
      self.hiding_.show();
      self.apply_visibility();
    });
  }
  Result<void> show_at_start() override {
    return act([](ShellWindow& self) {
      self.hiding_.show_at_start();
      if (!self.hiding_.shown())
        g_message(
            "The %s window stays hidden as its document starts: the user hid it, or it stands aside for "
            "a fullscreen window",
            self.definition_.label.c_str());
      self.apply_visibility();
    });
  }
  Result<void> hide() override {
    return act([](ShellWindow& self) {
      self.hiding_.hide();
      self.apply_visibility();
    });
  }
  Result<void> close() override {
    return act([](ShellWindow& self) { gtk_window_close(self.window_); });
  }
  Result<void> unminimize() override {
    return act([](ShellWindow& self) { gtk_window_deiconify(self.window_); });
  }
  // Presenting a window also shows it: one standing aside for a fullscreen window is left so.
  Result<void> set_focus() override {
    return act([](ShellWindow& self) {
      if (self.hiding_.shown()) gtk_window_present(self.window_);
    });
  }
  Result<void> set_always_on_top(bool on_top) override {
    return act([on_top](ShellWindow& self) {
      self.always_on_top_ = on_top;
      gtk_window_set_keep_above(self.window_, on_top);
    });
  }
  Result<void> set_position(desktop::PhysicalPosition position) override {
    return act([position](ShellWindow& self) {
      const double scale = self.scale();
      gtk_window_move(self.window_, static_cast<int>(std::lround(position.x / scale)),
                      static_cast<int>(std::lround(position.y / scale)));
    });
  }
  Result<void> set_logical_position(double x, double y) override {
    return act([x, y](ShellWindow& self) {
      gtk_window_move(self.window_, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    });
  }
  Result<void> set_logical_size(double width, double height) override {
    return act([width, height](ShellWindow& self) {
      self.apply_size(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    });
  }
  Result<void> toggle_maximize() override {
    return act([](ShellWindow& self) {
      if (gtk_window_is_maximized(self.window_)) {
        gtk_window_unmaximize(self.window_);
      } else {
        gtk_window_maximize(self.window_);
      }
    });
  }
  // The window manager moves the window from the point where the primary button went down on it, so the
  // point the user took hold of stays under the pointer however far it moved before the document asked.
  Result<void> start_dragging() override {
    return on_window<void>([](ShellWindow& self) -> Result<void> {
      GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(GTK_WIDGET(self.window_)));
      GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
      if (!pointer) return fail("There is no pointer to drag the window with");
      GdkModifierType held{};
      gdk_device_get_state(pointer, gtk_widget_get_window(GTK_WIDGET(self.window_)), nullptr, &held);
      if (!(held & GDK_BUTTON1_MASK) || !self.primary_press_)
        return fail("The primary button is no longer held on the window");
      gtk_window_begin_move_drag(self.window_, GDK_BUTTON_PRIMARY,
                                 static_cast<int>(std::lround(self.primary_press_->x)),
                                 static_cast<int>(std::lround(self.primary_press_->y)), GDK_CURRENT_TIME);
      self.reports_->watch_drag();
      return {};
    });
  }

  // The X Shape extension's input shape (the compositor's input region on Wayland): whole pixels that
  // cover every rectangle, so no edge of the figure is lost to rounding.
  Result<void> set_input_region(std::optional<std::vector<desktop::LogicalRect>> region) override {
    return act([region = std::move(region)](ShellWindow& self) {
      if (!region) {
        gtk_widget_input_shape_combine_region(GTK_WIDGET(self.window_), nullptr);
        return;
      }
      cairo_region_t* shape = cairo_region_create();
      for (const auto& rect : *region) {
        const int left = static_cast<int>(std::floor(rect.x));
        const int top = static_cast<int>(std::floor(rect.y));
        const cairo_rectangle_int_t pixels{left, top, static_cast<int>(std::ceil(rect.x + rect.width)) - left,
                                           static_cast<int>(std::ceil(rect.y + rect.height)) - top};
        cairo_region_union_rectangle(shape, &pixels);
      }
      gtk_widget_input_shape_combine_region(GTK_WIDGET(self.window_), shape);
      cairo_region_destroy(shape);
    });
  }

  Result<bool> follow_pointer(bool on) override {
    return on_window<bool>(
        [on](ShellWindow& self) -> Result<bool> { return self.reports_->follow_pointer(on); });
  }

  Result<bool> hide_for_fullscreen(bool on) override {
    return on_window<bool>([on](ShellWindow& self) -> Result<bool> {
      if (!x11_sees_every_window()) return false;
      if (on && !self.fullscreen_watch_) {
        self.fullscreen_watch_ =
            std::make_unique<FullscreenWatch>(self.window_, [&self](FullscreenWatch::Front front) {
              self.hiding_.set_front(front);
              self.apply_visibility();
            });
      } else if (!on) {
        self.fullscreen_watch_.reset();
      }
      self.hiding_.set_enabled(on);
      self.hiding_.set_front(self.fullscreen_watch_ ? self.fullscreen_watch_->front() : std::nullopt);
      self.apply_visibility();
      return true;
    });
  }

  [[nodiscard]] GtkWindow* native() const { return window_; }

  // Destroys the GTK window, once the event loop has ended.
  void destroy() {
    if (window_) gtk_widget_destroy(GTK_WIDGET(window_));
  }

  // Builds the GTK window from its definition; on GTK's thread.
  void configure() {
    GtkWidget* widget = GTK_WIDGET(window_);
    gtk_window_set_title(window_, definition_.title.c_str());
    // The role tells the program's two windows apart for the window manager and for tests.
    gtk_window_set_role(window_, definition_.label.c_str());
    gtk_window_set_decorated(window_, definition_.decorations);
    // A window of fixed size stays resizable for GTK: its size is pinned with hints (apply_size).
    gtk_window_set_resizable(window_, TRUE);
    gtk_window_set_keep_above(window_, definition_.always_on_top);
    always_on_top_ = definition_.always_on_top;
    gtk_window_set_skip_taskbar_hint(window_, definition_.skip_taskbar);
    gtk_window_set_skip_pager_hint(window_, definition_.skip_taskbar);
    if (definition_.transparent) use_alpha_visual(widget);
    if (definition_.min_width && definition_.min_height) {
      GdkGeometry geometry{};
      geometry.min_width = static_cast<int>(*definition_.min_width);
      geometry.min_height = static_cast<int>(*definition_.min_height);
      gtk_window_set_geometry_hints(window_, nullptr, &geometry, GDK_HINT_MIN_SIZE);
    }
    apply_size(static_cast<int>(definition_.width), static_cast<int>(definition_.height));
    if (definition_.centered) gtk_window_set_position(window_, GTK_WIN_POS_CENTER);
    gtk_container_add(GTK_CONTAINER(window_), content_);
    g_signal_connect(content_, "button-press-event", G_CALLBACK(on_button_press), this);
    g_signal_connect(widget, "delete-event", G_CALLBACK(on_delete), this);
    g_signal_connect(widget, "destroy", G_CALLBACK(on_destroy), this);
    reports_ = std::make_unique<WindowReports>(window_, definition_.label, definition_.reports_moves,
                                               system_.reports_);
    // The window itself stays hidden until it is shown: the display case only once its document has
    // given it its size and place, so that it is first mapped where it belongs.
    gtk_widget_show_all(content_);
  }

 private:
  template <typename T>
  Result<T> on_window(std::function<Result<T>(ShellWindow&)> task) {
    return call_on_main<T>([this, task = std::move(task)]() -> Result<T> {
      if (!window_) return fail("Window " + definition_.label + " is closed");
      return task(*this);
    });
  }
  Result<bool> flag(bool (*read)(ShellWindow&)) {
    return on_window<bool>([read](ShellWindow& self) -> Result<bool> { return read(self); });
  }
  Result<void> act(std::function<void(ShellWindow&)> action) {
    return on_window<void>([action = std::move(action)](ShellWindow& self) -> Result<void> {
      action(self);
      return {};
    });
  }

  [[nodiscard]] double scale() const { return gtk_widget_get_scale_factor(GTK_WIDGET(window_)); }

  // Shown or hidden as the user's last show or hide and a fullscreen window in front say together.
  void apply_visibility() {
    GtkWidget* widget = GTK_WIDGET(window_);
    if (hiding_.shown()) {
      gtk_widget_show(widget);
    } else {
      gtk_widget_hide(widget);
    }
  }

  [[nodiscard]] GdkWindowState state() const {
    GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window_));
    return gdk_window ? gdk_window_get_state(gdk_window) : GdkWindowState{};
  }

  // The window with its frame, in logical screen coordinates.
  [[nodiscard]] GdkRectangle frame() const {
    GdkRectangle frame{};
    if (GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window_))) {
      gdk_window_get_frame_extents(gdk_window, &frame);
    } else {
      gtk_window_get_position(window_, &frame.x, &frame.y);
      gtk_window_get_size(window_, &frame.width, &frame.height);
    }
    return frame;
  }

  // GTK gives a window that is not resizable the size its content asks for, and a web view asks for the
  // size it already has, so such a window could grow but never shrink. The user's resizing is refused by
  // hints holding the smallest and the largest size at the one asked for instead.
  void apply_size(int width, int height) {
    if (!definition_.resizable) {
      GdkGeometry geometry{};
      geometry.min_width = geometry.max_width = width;
      geometry.min_height = geometry.max_height = height;
      gtk_window_set_geometry_hints(window_, nullptr, &geometry,
                                    static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
    }
    gtk_window_resize(window_, width, height);
  }

  // Seen before the content handles it: where the primary button last went down, in screen coordinates.
  static gboolean on_button_press(GtkWidget*, GdkEventButton* event, gpointer self) {
    if (event->type == GDK_BUTTON_PRESS && event->button == GDK_BUTTON_PRIMARY)
      static_cast<ShellWindow*>(self)->primary_press_ = ScreenPoint{event->x_root, event->y_root};
    return FALSE;
  }
  static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self) {
    auto& window = *static_cast<ShellWindow*>(self);
    return window.system_.should_prevent_close(window.definition_.label) ? TRUE : FALSE;
  }
  static void on_destroy(GtkWidget*, gpointer self) {
    auto& window = *static_cast<ShellWindow*>(self);
    window.reports_.reset();
    window.fullscreen_watch_.reset();
    window.window_ = nullptr;
    window.system_.forget(window.definition_.label);
  }

  GtkWindowSystem& system_;
  desktop::WindowDefinition definition_;
  GtkWindow* window_;  // null once GTK has destroyed it
  GtkWidget* content_;
  bool always_on_top_ = false;
  std::unique_ptr<WindowReports> reports_;  // while the GTK window exists
  FullscreenHiding hiding_;
  std::unique_ptr<FullscreenWatch> fullscreen_watch_;  // while hide_for_fullscreen is on, under X11
  struct ScreenPoint {
    double x;
    double y;
  };
  std::optional<ScreenPoint> primary_press_;  // logical pixels
};

GtkWindowSystem::GtkWindowSystem(ContentFactory make_content, WindowReportSinks reports)
    : make_content_(std::move(make_content)), reports_(std::move(reports)) {}

GtkWindowSystem::~GtkWindowSystem() {
  // The windows' signal handlers point here: destroy the windows first, outside the lock, since their
  // destroy handlers come back to forget them.
  decltype(windows_) remaining;
  {
    std::lock_guard lock(mutex_);
    remaining.swap(windows_);
  }
  for (auto& [label, window] : remaining) window->destroy();
}

std::shared_ptr<desktop::Window> GtkWindowSystem::window(std::string_view label) {
  std::lock_guard lock(mutex_);
  auto found = windows_.find(label);
  return found == windows_.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<desktop::Window>> GtkWindowSystem::windows() {
  std::lock_guard lock(mutex_);
  std::vector<std::shared_ptr<desktop::Window>> list;
  for (const auto& [label, window] : windows_) list.push_back(window);
  return list;
}

std::optional<desktop::Monitor> GtkWindowSystem::primary_monitor() {
  auto found = call_on_main<std::optional<desktop::Monitor>>([]() -> Result<std::optional<desktop::Monitor>> {
    for (const auto& monitor : all_monitors()) {
      if (monitor.position.x <= 0 && monitor.position.y <= 0 &&
          monitor.position.x + int64_t(monitor.size.width) > 0 &&
          monitor.position.y + int64_t(monitor.size.height) > 0)
        return monitor;
    }
    return std::nullopt;
  });
  return found ? *found : std::nullopt;
}

std::vector<desktop::Monitor> GtkWindowSystem::monitors() {
  return call_on_main<std::vector<desktop::Monitor>>(
             []() -> Result<std::vector<desktop::Monitor>> { return all_monitors(); })
      .value_or(std::vector<desktop::Monitor>{});
}

desktop::PhysicalPosition GtkWindowSystem::cursor_position() {
  return call_on_main<desktop::PhysicalPosition>([]() -> Result<desktop::PhysicalPosition> {
           GdkDisplay* display = gdk_display_get_default();
           GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
           GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
           if (!pointer) return desktop::PhysicalPosition{};
           int x = 0;
           int y = 0;
           gdk_device_get_position(pointer, nullptr, &x, &y);
           GdkMonitor* monitor = gdk_display_get_monitor_at_point(display, x, y);
           const double scale = monitor ? gdk_monitor_get_scale_factor(monitor) : 1;
           return desktop::PhysicalPosition{to_physical(x, scale), to_physical(y, scale)};
         })
      .value_or(desktop::PhysicalPosition{});
}

bool GtkWindowSystem::tells_window_positions() {
  return window_positions_known();
}

void GtkWindowSystem::hold_global_key(std::optional<desktop::KeyCombination> key,
                                      std::function<void()> pressed,
                                      std::function<void(desktop::GlobalKeyState)> settled) {
  // The task owns what it uses: a wait that gives up as the loop ends leaves it queued beyond this frame.
  // Once it has run, the shortcut tells `settled` itself.
  auto handed = std::make_shared<std::atomic<bool>>(false);
  auto held = call_on_main<void>(
      [this, key = std::move(key), pressed = std::move(pressed), settled, handed]() mutable -> Result<void> {
        handed->store(true);
        if (!global_shortcut_) global_shortcut_ = std::make_unique<GlobalShortcut>();
        global_shortcut_->hold(std::move(key), std::move(pressed), std::move(settled));
        return {};
      });
  if (!held && !handed->load()) settled(desktop::GlobalKeyState::unavailable);
}

bool GtkWindowSystem::tells_fullscreen_windows() {
  return call_on_main<bool>([]() -> Result<bool> { return x11_sees_every_window(); }).value_or(false);
}

Result<std::shared_ptr<desktop::Window>> GtkWindowSystem::create_window(
    const desktop::WindowDefinition& definition) {
  return call_on_main<std::shared_ptr<desktop::Window>>(
      [this, &definition]() -> Result<std::shared_ptr<desktop::Window>> {
        if (window(definition.label))
          return fail("A window labelled " + definition.label + " already exists");
        GtkWidget* content = make_content_(definition);
        if (!content) return fail("Could not make the content of window " + definition.label);
        auto shell_window =
            std::make_shared<ShellWindow>(*this, definition, gtk_window_new(GTK_WINDOW_TOPLEVEL), content);
        {
          std::lock_guard lock(mutex_);
          windows_.emplace(definition.label, shell_window);
        }
        shell_window->configure();
        return shell_window;
      });
}

GtkWindow* GtkWindowSystem::native_window(std::string_view label) {
  std::lock_guard lock(mutex_);
  auto found = windows_.find(label);
  return found == windows_.end() ? nullptr : found->second->native();
}

void GtkWindowSystem::on_close_requested(std::string_view label, std::function<bool()> prevent) {
  std::lock_guard lock(mutex_);
  close_guards_.insert_or_assign(std::string(label), std::move(prevent));
}

bool GtkWindowSystem::should_prevent_close(const std::string& label) {
  std::function<bool()> guard;
  {
    std::lock_guard lock(mutex_);
    auto found = close_guards_.find(label);
    if (found == close_guards_.end()) return false;
    guard = found->second;
  }
  return guard();
}

void GtkWindowSystem::forget(const std::string& label) {
  std::lock_guard lock(mutex_);
  windows_.erase(label);
}

void GtkWindowSystem::exit(int code) {
  post_to_main([this, code] {
    exit_code_ = code;
    gtk_main_quit();
  });
}

int GtkWindowSystem::run() {
  gtk_main();
  main_loop_ended();
  return exit_code_;
}

}  // namespace lumora::shells::desktop_gtk
