/*
 * Checks OAuth 1.0 signing at three levels: the base string, the signed list of parameters, and
 * the request that makeRequest sends through a recording device. The first two are compared with
 * published examples and with addresses written in awkward ways. For the third, the test reads the
 * sent address back and, in the last case, signs it again as a server would. Both sides must
 * reduce address and parameters to the same text, or the signatures differ.
 */
#include "services/social/oauth.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>

#include "engine/net/url.h"
#include "services/social/oauth_base_string.h"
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
    const Fields photoRequest{consumer,
                              method,
                              {"oauth_token", "nnpp935s01sl7vtp"},
                              {"oauth_timestamp", "137131202"},
                              {"oauth_nonce", "chapoH"}};
    // The signature is Base64 and is itself percent-encoded: its slash becomes %2F and its closing
    // equals sign %3D. It comes last, outside the sorted order, because it is not part of what is
    // signed.
    const std::string signature = "&oauth_signature=MdpQcU8iPSUjWoN%2FUDMsK2sui9I%3D";

    Fields withFields = photoRequest;
    // The same two fields are given here as a list and further down in the address. The signature
    // must not change, since both sources feed one sorted list.
    withFields.insert(withFields.end(), {{"size", "original"}, {"file", "vacation.jpg"}});
    EXPECT_EQ(signParameters(HttpMethod::get, "http://photos.example.net/photos", withFields,
                             "kd94hf93k423kf44", "pfkkdhi9sl3r4s00"),
              "file=vacation.jpg&oauth_consumer_key=dpf43f3p2l4k3l03&oauth_nonce=chapoH"
              "&oauth_signature_method=HMAC-SHA1&oauth_timestamp=137131202&oauth_token=nnpp935s01sl7vtp"
              "&size=original" +
                  signature);
    // As the example sends it: the fields in the address's own query, signed there and not repeated.
    EXPECT_EQ(
        signParameters(HttpMethod::get, "http://photos.example.net/photos?file=vacation.jpg&size=original",
                       photoRequest, "kd94hf93k423kf44", "pfkkdhi9sl3r4s00"),
        "oauth_consumer_key=dpf43f3p2l4k3l03&oauth_nonce=chapoH&oauth_signature_method=HMAC-SHA1"
        "&oauth_timestamp=137131202&oauth_token=nnpp935s01sl7vtp" +
            signature);

    // Before a token exists its secret is empty and no oauth_token is listed; the signature must
    // still come out.
    const std::string withoutToken = signParameters(HttpMethod::post, "https://photos.example.net/initiate",
                                                    {consumer,
                                                     method,
                                                     {"oauth_timestamp", "137131200"},
                                                     {"oauth_nonce", "wIjqoS"},
                                                     {"oauth_callback", "http://printer.example.com/ready"}},
                                                    "kd94hf93k423kf44", "");
    EXPECT_EQ(findField(withoutToken, "oauth_signature"), "74KNZJeDHnMBp0EMJ9ZHt%2FXKycU%3D");
}

// The example of RFC 5849, sections 3.4.1.1 and 3.4.1.3.1: a form posted to an address with a query.
TEST(OAuth, BuildsThePublishedBaseString) {
    // The query is decoded, encoded afresh, and encoded once more within the base string. So b5
    // goes from %3D%253D to the text =%3D, back to %3D%253D, and ends as %253D%25253D. The name a3
    // occurs twice, in the query and in the form, and both are kept, sorted by value.
    EXPECT_EQ(
        signatureBaseString(HttpMethod::post, "http://example.com/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b",
                            {{"oauth_consumer_key", "9djdj82h48djs9d2"},
                             {"oauth_token", "kkg2d1bg8f75shh5"},
                             {"oauth_signature_method", "HMAC-SHA1"},
                             {"oauth_timestamp", "137131201"},
                             {"oauth_nonce", "7d8f3e4a"},
                             {"c2", ""},
                             {"a3", "2 q"}}),
        "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%25253D"
        "%26c%2540%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a"
        "%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%"
        "3Dkkg2d1bg8f75shh5");
}

TEST(OAuth, SignsAnAddressAsTheServerReadsIt) {
    // A port is dropped only if it is the default of its own scheme, so 443 stays under http. The
    // host goes to lower case but the path does not, a missing path becomes a slash, and user data
    // and fragment are left out. In the last row a plus is a space, e gets an empty value, the
    // empty item vanishes, and the cut-off %2 is kept as text, its percent sign encoded to %25.
    const std::array<std::array<const char*, 3>, 7> forms{{
        // address, and what is signed of it: the address and the parameters
        {"HTTP://EXAMPLE.COM:80/r%20v/X?id=123", "http://example.com/r%20v/X", "id=123"},
        {"https://www.example.net:8080/?q=1", "https://www.example.net:8080/", "q=1"},
        {"https://Api.Example.com:443", "https://api.example.com/", ""},
        {"http://example.com:443/a#top", "http://example.com:443/a", ""},
        {"https://me:Pw@[::1]:443/a?#b=1", "https://[::1]/a", ""},
        {"http://[::1]/a", "http://[::1]/a", ""},
        {"https://host/a?b=c+d%2B&e&&f=%4a%2", "https://host/a", "b=c%20d%2B&e=&f=J%252"},
    }};
    for (const auto& [address, signedAddress, signedParameters] : forms) {
        EXPECT_EQ(signatureBaseString(HttpMethod::get, address, {}),
                  fmt::format("GET&{}&{}", percentEncode(signedAddress), percentEncode(signedParameters)))
            << address;
    }
}

TEST(OAuth, SortsByEncodedNameAndThenByValue) {
    // Encoded, c@ is c%40 and comes before c2, because a percent sign sorts before a digit;
    // unencoded it would come after. Name and value are compared separately: as joined texts, a3=
    // would come before a=, since 3 sorts before the equals sign.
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
    // The timestamp is expected one second ahead of the device's clock.
    EXPECT_EQ(findField(url.query, "oauth_timestamp"), std::to_string(device.now() + 1));
    EXPECT_THAT(request.url, HasSubstr("&oauth_token=token&oauth_version=2&oauth_signature="));
    // Both secrets contain the word "secret", so one search of address and body covers the two.
    EXPECT_THAT(request.url + request.body, Not(HasSubstr("secret")));
}

TEST(OAuth, AGetToAnAddressWithAQueryJoinsItAndIsSignedAsTheServerChecks) {
    const ScratchFolder folder;
    RecordingDevice device(folder.path());
    // The plus, the space and the accented letter in the field must be sent percent-encoded; a
    // bare plus would be read back as a space and break the signature.
    OAuth(device).makeRequest(HttpMethod::get, "https://Host:443/path?count=5&since=a+b#latest",
                              {{"status", "1+1 é"}}, {"key", "secret-one"}, {"token", "secret-two"}, {});

    const std::string& sent = device.internet.requests.at(0).url;
    const UrlParts url(sent);
    EXPECT_EQ(url.address, "https://Host:443/path");
    // The caller's own query stays in front as written, neither sorted nor encoded again; the
    // signed fields follow it.
    EXPECT_THAT(url.query, StartsWith("count=5&since=a+b&oauth_consumer_key=key&"));
    // The server takes the signature off the items that it got, and signs them again.
    const std::string_view items = url.query.substr(0, url.query.find("&oauth_signature="));
    // The host is in lower case and without its port here, unlike in the sent address. The
    // signatures still agree because signing reduces both to one form.
    const std::string again = signParameters(HttpMethod::get, fmt::format("https://host/path?{}", items), {},
                                             "secret-one", "secret-two");
    EXPECT_EQ(findField(again, "oauth_signature"), findField(url.query, "oauth_signature"));
}

}  // namespace
}  // namespace tufflo::test
