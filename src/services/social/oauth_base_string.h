#pragma once

#include <string>
#include <string_view>

#include "engine/net/network.h"

namespace tufflo {

/// By encoded name, and equal names by encoded value, comparing bytes: the order in which parameters are
/// signed and sent.
void sortParameters(Fields& parameters);

/// What the signature of a request signs, built as a server builds it again from the request it gets: the
/// method, the address as the server reads it, and every parameter, the items of the address's own query
/// among them.
std::string signatureBaseString(HttpMethod method, std::string_view url, Fields parameters);

}  // namespace tufflo
