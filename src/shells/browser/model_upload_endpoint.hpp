// POST /ipc/upload-model?name=<file name>: a file the user picked in the page, streamed as the raw body
// straight into the target's sink; POST /ipc/upload-motion?figure=<id>&name=<file name> the same for a
// motion added to a stored figure. Nothing is opened before the request is trusted and its size allowed,
// and nothing of it is held beyond the pieces in flight. The answer is sent like a call's; should it not
// reach the page, what the upload kept is given back.
#pragma once

#include <httplib.h>

#include "shells/browser/browser_shell.hpp"
#include "shells/browser/trust_checks.hpp"

namespace lumora::shells::browser {

void serve_model_upload(const TrustChecks& trust, const UploadTarget& target, const httplib::Request& request,
                        httplib::Response& response, const httplib::ContentReader& read);
void serve_motion_upload(const TrustChecks& trust, const MotionUploadTarget& target,
                         const httplib::Request& request, httplib::Response& response,
                         const httplib::ContentReader& read);

}  // namespace lumora::shells::browser
