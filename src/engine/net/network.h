#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace tufflo {

enum class HttpMethod { get, post };

/// Names with their values, in order: the headers of a request, the items of a query or a form.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::get;
    std::string url;
    Fields headers;
    std::string body;
    /// Makes the request a download: a good answer replaces this file, a bad one leaves it as it was.
    std::filesystem::path saveAs;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer came
    std::string body;
    std::string problem;  ///< why none came; it never quotes the request

    bool isError() const { return status < 200 || status >= 300; }
    /// For the log.
    std::string outcome() const { return status == 0 ? problem : "HTTP " + std::to_string(status); }
};

/// The way to the Internet. A request does not wait: it is answered exactly once in a later frame, unless the
/// owner of its completion has gone by then.
class Network {
public:
    using Completion = Callback<const HttpResponse&>;

    virtual ~Network() = default;
    virtual void request(HttpRequest request, Completion completion) = 0;
    /// Tells whether a TCP connection can be opened, and closes it again. It waits for the answer, up to a
    /// time limit of its own.
    virtual bool probe(const std::string& host, int port) = 0;
};

}  // namespace tufflo
