#include "shells/desktop_gtk/main_thread.hpp"

#include <glib.h>

#include <atomic>
#include <thread>

namespace lumora::shells::desktop_gtk {
namespace {

std::atomic<bool> loop_ended{false};
std::thread::id main_thread;

gboolean run_task(gpointer data) {
  if (!loop_ended) (*static_cast<std::function<void()>*>(data))();
  return G_SOURCE_REMOVE;
}

void delete_task(gpointer data) {
  delete static_cast<std::function<void()>*>(data);
}

}  // namespace

void claim_main_thread() {
  main_thread = std::this_thread::get_id();
}

bool on_main_thread() {
  return std::this_thread::get_id() == main_thread;
}

void post_to_main(std::function<void()> task) {
  if (loop_ended) return;
  // An idle source, not g_main_context_invoke: that would run the task at once when the caller happens
  // to own the context, overtaking tasks posted before it.
  GSource* source = g_idle_source_new();
  g_source_set_priority(source, G_PRIORITY_DEFAULT);
  g_source_set_callback(source, run_task, new std::function<void()>(std::move(task)), delete_task);
  g_source_attach(source, g_main_context_default());
  g_source_unref(source);
}

void main_loop_ended() {
  loop_ended = true;
}

bool has_main_loop_ended() {
  return loop_ended;
}

}  // namespace lumora::shells::desktop_gtk
