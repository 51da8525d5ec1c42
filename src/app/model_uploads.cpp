/*
 * Gives the browser shell two upload targets, one for models and one for motions, each a size cap
 * and a function that opens a sink. The sink takes the file piece by piece through append, and
 * finish turns the bytes into a staged import or a motion of a figure. If the answer to finish
 * cannot be delivered, abandon undoes what finish left in the store.
 */
#include "app/model_uploads.hpp"

#include <cstdio>
#include <optional>

#include "commands/custom_figures/figure_motions.hpp"
#include "commands/custom_figures/glb_check.hpp"
#include "commands/custom_figures/import_staging.hpp"

namespace lumora::app {
namespace {

class StagedModelSink final : public shells::browser::UploadSink {
 public:
  StagedModelSink(custom_figures::ModelUpload upload, const runtime::CommandContext& context)
      : upload_(std::move(upload)), context_(context) {}

  Result<void> append(std::string_view piece) override { return upload_.append(piece); }

  Result<Json> finish() override {
    auto answer = upload_.finish(context_);
    // The operation ID is what abandon needs to cancel the import. It is kept only from a
    // successful answer that carries one as a string; otherwise kept_ stays empty and abandon does
    // nothing.
    if (answer && (*answer)["operationId"].is_string()) kept_ = (*answer)["operationId"].get<std::string>();
    return answer;
  }

  void abandon() override {
    if (!kept_) return;
    if (auto cancelled = custom_figures::cancel_staged_import(*kept_, context_); !cancelled) {
      std::fprintf(stderr, "Failed to give back an upload nobody received: %s\n", cancelled.error().c_str());
    }
  }

 private:
  custom_figures::ModelUpload upload_;
  const runtime::CommandContext& context_;
  std::optional<std::string> kept_;
};

// Unlike StagedModelSink this one keeps no mark of success: remove_figure_motion changes nothing
// when the record does not name the motion. The figure's ID is held beside the upload because the
// removal needs both IDs.
class FigureMotionSink final : public shells::browser::UploadSink {
 public:
  FigureMotionSink(custom_figures::MotionUpload upload, std::string figure_id,
                   const runtime::CommandContext& context)
      : upload_(std::move(upload)), figure_id_(std::move(figure_id)), context_(context) {}

  Result<void> append(std::string_view piece) override { return upload_.append(piece); }
  Result<Json> finish() override { return upload_.finish(context_); }

  // The page was told the upload failed, so the figure must not keep the motion.
  void abandon() override {
    if (auto removed = custom_figures::remove_figure_motion(context_, figure_id_, upload_.motion_id());
        !removed) {
      std::fprintf(stderr, "Failed to give back a motion nobody received: %s\n", removed.error().c_str());
    }
  }

 private:
  custom_figures::MotionUpload upload_;
  std::string figure_id_;
  const runtime::CommandContext& context_;
};

}  // namespace

shells::browser::UploadTargets upload_targets(const runtime::CommandContext& context) {
  using Sink = Result<std::unique_ptr<shells::browser::UploadSink>>;
  // Both open functions keep a reference to the context and pass it on to the sinks they make. A
  // begin that fails gives its error in place of a sink, so there is then nothing to append to or
  // abandon.
  return {.models = {.max_bytes = custom_figures::kMaxCustomModelBytes,
                     .open = [&context](const std::string& file_name, uint64_t bytes) -> Sink {
                       auto upload = custom_figures::ModelUpload::begin(context, file_name, bytes);
                       if (!upload) return fail(upload.error());
                       return std::make_unique<StagedModelSink>(std::move(*upload), context);
                     }},
          .motions = {.max_bytes = custom_figures::kMaxMotionBytes,
                      .open = [&context](const std::string& figure_id, const std::string& file_name,
                                         uint64_t bytes) -> Sink {
                        auto upload =
                            custom_figures::MotionUpload::begin(context, figure_id, file_name, bytes);
                        if (!upload) return fail(upload.error());
                        return std::make_unique<FigureMotionSink>(std::move(*upload), figure_id, context);
                      }}};
}

}  // namespace lumora::app
