#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/network.h"

namespace tufflo {

/// Facebook's client library, which keeps the session and adds its token to each request.
class FacebookLibrary {
public:
    virtual ~FacebookLibrary() = default;
    virtual void publishInstall(std::string_view appId) = 0;
    /// The completion is told whether the player is now logged in.
    virtual void login(std::string_view appId, const std::vector<std::string>& permissions,
                       Callback<bool> completion) = 0;
    virtual void logout() = 0;
    /// A request to the Graph, such as "me/feed".
    virtual void request(std::string_view path, HttpMethod method, const Fields& fields,
                         Network::Completion completion) = 0;
    virtual void showDialog(std::string_view name, const Fields& fields, Callback<> completion) = 0;
};

}  // namespace tufflo
