#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>

namespace tufflo {

/// Waits on 127.0.0.1 for the browser to come back from a login. It is polled: it has no thread and never
/// waits, whatever a visitor does or leaves undone.
class LoopbackListener {
public:
    /// Is given the whole URL of a visit, and answers whether it was the one awaited.
    using Visit = std::function<bool(const std::string& url)>;

    /// Null unless the address starts with "http://127.0.0.1:" and a port that is free.
    static std::unique_ptr<LoopbackListener> open(std::string_view address);

    void poll(const Visit& visit);

private:
    class Socket {
    public:
        explicit Socket(int descriptor) : descriptor_(descriptor) {}
        Socket(const Socket&) = delete;
        ~Socket();

        operator int() const { return descriptor_; }

    private:
        int descriptor_;
    };
    struct Visitor {
        explicit Visitor(int descriptor) : socket(descriptor) {}

        Socket socket;
        std::string request;
    };

    explicit LoopbackListener(std::string origin);
    void admitVisitors();
    /// Answers whether the visitor is done with.
    bool serve(Visitor& visitor, const Visit& visit) const;

    std::string origin_;
    Socket door_;
    std::list<Visitor> visitors_;
};

}  // namespace tufflo
