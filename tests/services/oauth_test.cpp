#include "services/social/oauth.h"

#include <gmock/gmock.h>

#include "engine/net/url.h"
#include "support/recording_device.h"
#include "support/scratch_folder.h"

namespace tufflo::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The examples of RFC 5849, section 1.2.
TEST(OAuth, ReproducesThePublishedSignatures) {
    const Fields::value_type consumer{"oauth_consumer_key", "dpf43f3p2l4k3l03"};
    const Fields::value_type method{"oauth_signature_method", "HMAC-SHA1"};

    EXPECT_EQ(signParameters(HttpMethod::get, "http://photos.example.net/photos",
                             {{"size", "original"},
                              consumer,
                              method,
                              {"oauth_token", "nnch734d00sl2jdk"},
                              {"oauth_timestamp", "137131202"},
                              {"oauth_nonce", "chapoH"},
                              {"file", "vacation.jpg"}},
                             "kd94hf93k423kf44", "pfkkdhi9sl3r4s00"),
              "file=vacation.jpg&oauth_consumer_key=dpf43f3p2l4k3l03&oauth_nonce=chapoH"
              "&oauth_signature_method=HMAC-SHA1&oauth_timestamp=137131202&oauth_token=nnch734d00sl2jdk"
              "&size=original&oauth_signature=MdpQcU8iPSUjWoN%2FUDMsK2sui9I%3D");

    const std::string withoutToken = signParameters(HttpMethod::post, "https://photos.example.net/initiate",
                                                    {consumer,
                                                     method,
                                                     {"oauth_timestamp", "137131200"},
                                                     {"oauth_nonce", "wIjqoS"},
                                                     {"oauth_callback", "http://printer.example.com/ready"}},
                                                    "kd94hf93k423kf44", "");
    EXPECT_EQ(findField(withoutToken, "oauth_signature"), "74KNZJeDHnMBp0EMJ9ZHt%2FXKycU%3D");
}

TEST(OAuth, SortsByEncodedNameAndThenByValue) {
    EXPECT_THAT(signParameters(HttpMethod::get, "",
                               {{"c2", ""}, {"a3", "a"}, {"c@", ""}, {"a3", "2 q"}, {"a", "z"}}, "", ""),
                StartsWith("a=z&a3=2%20q&a3=a&c%40=&c2=&oauth_signature="));
}

TEST(OAuth, AGetCarriesItsFieldsInTheQueryAndNeverASecret) {
    const ScratchFolder folder;
    RecordingDevice device(folder.path());
    OAuth(device).makeRequest(HttpMethod::get, "https://host/path", {{"oauth_version", "2"}},
                              {"key", "secret-one"}, {"token", "secret-two"}, {});

    const HttpRequest& request = device.internet.requests.at(0);
    const UrlParts url(request.url);
    EXPECT_EQ(url.address, "https://host/path");
    EXPECT_EQ(findField(url.query, "oauth_timestamp"), std::to_string(device.now() + 1));
    EXPECT_THAT(request.url, HasSubstr("&oauth_token=token&oauth_version=2&oauth_signature="));
    EXPECT_THAT(request.url + request.body, Not(HasSubstr("secret")));
}

}  // namespace
}  // namespace tufflo::test
