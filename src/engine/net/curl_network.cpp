/*
 * Runs HTTP transfers side by side on one curl multi handle, without holding up the frame. A
 * request sets up a transfer and stores how it is to finish; polling moves the transfers on, takes
 * out those that have ended and then calls their completions. A probe stands apart: it uses a
 * handle of its own and waits for the result.
 */
#include "engine/net/curl_network.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <list>
#include <system_error>

#include "engine/core/fault.h"
#include "engine/storage/files.h"

namespace tufflo {
namespace {

constexpr long kMostRedirections = 5;

// Makes a C release function into a deleter type, so that a unique_ptr needs no stored function
// pointer.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

/// One connection, from its set-up to its end.
struct Transfer {
    Transfer(const std::string& url, std::chrono::milliseconds timeLimit, Subscription wanted)
        : wanted(std::move(wanted)) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        // Or giving up on a name look-up would wait for it, and hold up the frame.
        set(CURLOPT_QUICK_EXIT, 1L);
    }

    // The option call is variadic and converts nothing, so numbers must be passed as long, hence
    // 1L.
    void set(CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); }

    void setHeaders(const Fields& fields) {
        for (const auto& [name, value] : fields) {
            // Appending returns the head of the list, so ownership is let go for the call and
            // taken back with the result.
            headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        set(CURLOPT_HTTPHEADER, headers.get());
    }

    /// Taking less than is offered ends the transfer.
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* receiver) {
        Transfer& transfer = *static_cast<Transfer*>(receiver);
        // An answer exactly as long as the limit still passes; one byte more is refused, and curl
        // then reports a write error.
        if (transfer.received.size() + count > transfer.sizeLimit) return 0;
        transfer.received.append(bytes, count);
        return count;
    }

    HttpResponse takeResponse() {
        if (result == CURLE_WRITE_ERROR) return {.problem = "The answer is too large"};
        if (result != CURLE_OK) return {.problem = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        // An HTTP error such as 404 is a completed transfer too, and comes back with its status
        // and body.
        return {.status = static_cast<int>(status), .body = std::move(received)};
    }

    // Declared before the handle and so destroyed after it: curl does not copy the header list,
    // which must last as long as the transfer.
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> headers;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> handle{curl_easy_init()};
    Subscription wanted;
    std::size_t sizeLimit = 0;
    std::string received;
    CURLcode result = CURLE_OK;
    std::function<void(Transfer&)> finish;
};

bool replaceFile(const std::filesystem::path& path, const std::string& bytes) {
    try {
        writeFileAtomically(path, bytes, {.ending = ".part"});
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

/// The transfers under way.
class CurlNetwork::Transfers {
public:
    Transfers() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw Fault("The network library does not start");
        multi_ = curl_multi_init();
    }
    Transfers(const Transfers&) = delete;
    ~Transfers() {
        // Handles are detached before they are freed, and the multi handle goes before the global
        // state. Completions of unfinished transfers are not called.
        for (Transfer& transfer : running_) curl_multi_remove_handle(multi_, transfer.handle.get());
        running_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    /// The transfer begins at the next `advance`, so it can still be set up.
    Transfer& add(const std::string& url, std::chrono::milliseconds timeLimit, const Subscription& wanted) {
        // A list keeps its elements in place, which matters because curl holds a pointer to the
        // transfer for its received bytes.
        Transfer& transfer = running_.emplace_back(url, timeLimit, wanted);
        curl_multi_add_handle(multi_, transfer.handle.get());
        return transfer;
    }

    /// Hands over those that have ended, so that their completions are free to start new ones.
    std::list<Transfer> advance() {
        std::list<Transfer> ended;
        if (running_.empty()) return ended;

        // Comes first, so that a transfer whose owner has gone gets no more work and no
        // completion.
        dropUnwanted();
        int left = 0;
        curl_multi_perform(multi_, &left);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            const auto transfer = std::ranges::find(running_, message->easy_handle,
                                                    [](const Transfer& each) { return each.handle.get(); });
            // Read before the handle is removed, since removal makes the message invalid.
            transfer->result = message->data.result;
            curl_multi_remove_handle(multi_, transfer->handle.get());
            // Splicing moves the list node and not the transfer, so its address stays the same.
            ended.splice(ended.end(), running_, transfer);
        }
        return ended;
    }

private:
    void dropUnwanted() {
        running_.remove_if([this](Transfer& transfer) {
            if (transfer.wanted.active()) return false;
            curl_multi_remove_handle(multi_, transfer.handle.get());
            return true;
        });
    }

    CURLM* multi_;
    std::list<Transfer> running_;
};

CurlNetwork::CurlNetwork(NetworkLimits limits) : limits_(limits), transfers_(std::make_unique<Transfers>()) {}

CurlNetwork::~CurlNetwork() = default;

void CurlNetwork::request(HttpRequest request, Completion completion) {
    // The subscription is taken here, before the completion is moved into the closure below.
    Transfer& transfer = transfers_->add(request.url, limits_.requestTime, completion.subscription());
    transfer.sizeLimit = limits_.answerBytes;
    transfer.set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    transfer.set(CURLOPT_WRITEDATA, &transfer);
    transfer.setHeaders(request.headers);
    if (request.method == HttpMethod::post) {
        // The size must be set before the body is copied, or curl would measure it up to the first
        // zero byte. The copy is needed because the request ends with this call.
        transfer.set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        transfer.set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    } else {
        transfer.set(CURLOPT_FOLLOWLOCATION, 1L);
        transfer.set(CURLOPT_MAXREDIRS, kMostRedirections);
        // A request that starts at http: may move to either protocol; any other may be redirected
        // to https alone.
        transfer.set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
    }

    transfer.finish = [file = std::move(request.saveAs),
                       completion = std::move(completion)](Transfer& ended) {
        HttpResponse response = ended.takeResponse();
        // An error answer leaves the file untouched. When a good one cannot be written, the
        // response is replaced, so the caller sees status 0 and a problem.
        if (!file.empty() && !response.isError() && !replaceFile(file, response.body)) {
            response = {.problem = "The download cannot be saved"};
        }
        completion(response);
    };
}

bool CurlNetwork::probe(const std::string& host, int port) {
    Transfer transfer(fmt::format("http://{}:{}", host, port), limits_.probeTime, {});
    // Stops once the connection is made, without sending an HTTP request.
    transfer.set(CURLOPT_CONNECT_ONLY, 1L);
    return curl_easy_perform(transfer.handle.get()) == CURLE_OK;
}

void CurlNetwork::poll() {
    // The ended transfers are in a list of their own that lives until the loop is over, so a
    // completion may start a new request without disturbing it.
    for (Transfer& transfer : transfers_->advance()) transfer.finish(transfer);
}

}  // namespace tufflo
