// The embedded interface document as the browser gets it: the two pages (/main and /pet), each with the
// bridge element the document reads its token, label and asset origin from, and the document's own
// files, each with its headers.
#pragma once

#include <string>

#include <httplib.h>

#include "shells/browser/trust_checks.hpp"

namespace lumora::shells::browser {

// The page of window `label`; `test_hooks`: the document also offers its stores to the test driver.
void serve_page(const TrustChecks& trust, bool test_hooks, const std::string& label,
                const httplib::Request& request, httplib::Response& response);

// One of the document's files (scripts, styles, pictures) at its path.
void serve_document_file(const TrustChecks& trust, const httplib::Request& request,
                         httplib::Response& response);

}  // namespace lumora::shells::browser
