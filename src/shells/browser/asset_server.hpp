// Local files within the asset scope, served to the pages from their own origin
// (http://asset.localhost:<port>/<encoded path>?token=...): only the pages may read the answers.
#pragma once

#include <httplib.h>

#include "platform/asset_scope.hpp"
#include "shells/browser/trust_checks.hpp"

namespace lumora::shells::browser {

void serve_asset(const TrustChecks& trust, const platform::AssetScope& scope, const httplib::Request& request,
                 httplib::Response& response);

}  // namespace lumora::shells::browser
