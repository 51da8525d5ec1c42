#include "app/model_uploads.hpp"

#include <cstdio>
#include <optional>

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

}  // namespace

shells::browser::UploadTarget model_upload_target(const runtime::CommandContext& context) {
  return {.max_bytes = custom_figures::kMaxCustomModelBytes,
          .open = [&context](const std::string& file_name,
                             uint64_t bytes) -> Result<std::unique_ptr<shells::browser::UploadSink>> {
            auto upload = custom_figures::ModelUpload::begin(context, file_name, bytes);
            if (!upload) return fail(upload.error());
            return std::make_unique<StagedModelSink>(std::move(*upload), context);
          }};
}

}  // namespace lumora::app
