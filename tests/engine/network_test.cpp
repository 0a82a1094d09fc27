/*
 * Runs the curl network against a small server on this machine and checks what a request's owner
 * gets back. A request is handed over with an owner and a callback, and nothing arrives until the
 * network is polled, so the fixture's fetch polls in a loop until the callback has stored a
 * response. The tests cover bodies and redirects, the errors, the time limit, downloads into
 * files, requests whose owner has gone, and the probe of a port. A last test reads and encodes
 * URLs without any network.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <optional>

#include "engine/net/curl_network.h"
#include "engine/net/url.h"
#include "engine/time/millis.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"

namespace tufflo::test {
namespace {

using testing::HasSubstr;

// Unknown paths echo the method, content type and body, so a test can read from the answer what
// was sent: a plain GET comes back as "GET||".
LoopbackServer::Answer answerByPath(const LoopbackServer::Request& request) {
    if (request.target == "/moved") return {.status = 302, .location = "/echo"};
    if (request.target == "/moved-to-file") return {.status = 302, .location = "file:///etc/passwd"};
    if (request.target == "/missing") return {404, "no such page"};
    if (request.target == "/huge") return {.body = std::string(5000, 'x')};
    if (request.target == "/silent") return {.never = true};
    return {.body = request.method + "|" + request.contentType + "|" + request.body};
}

class NetworkTest : public testing::Test {
protected:
    HttpResponse fetch(HttpRequest request) { return fetch(network, std::move(request)); }

    HttpResponse fetch(CurlNetwork& through, HttpRequest request) {
        std::optional<HttpResponse> response;
        // The callback writes to a local variable by reference, so the loop below has to see the
        // response before this method returns.
        through.request(std::move(request), {owner, [&](const HttpResponse& given) { response = given; }});
        workUntil([&] { through.poll(); }, [&] { return response.has_value(); });
        return *response;
    }

    // Members are destroyed in reverse order, so the network goes first, while the owner and the
    // server still exist.
    LoopbackServer server{answerByPath};
    Owner owner;
    CurlNetwork network{{.answerBytes = 4096}};
};

TEST_F(NetworkTest, PostsEveryByteAndFollowsARedirectedGet) {
    // The length is given because the zero byte would otherwise end the string: one byte for a,
    // one for zero and two for é make 4.
    const std::string body("a\0é", 4);
    EXPECT_EQ(fetch({HttpMethod::post, server.origin() + "/echo", {{"Content-Type", "x/y"}}, body}).body,
              "POST|x/y|" + body);
    EXPECT_EQ(fetch({.url = server.origin() + "/moved"}).body, "GET||");
}

TEST_F(NetworkTest, AllButAGoodAnswerIsAnError) {
    const LoopbackServer impostor(answerByPath, LoopbackServer::Security::selfSignedCertificate);
    // A redirect is followed for a GET but not for a POST, whose 302 is therefore the outcome. The
    // 5000 bytes of /huge exceed the fixture's limit of 4096. The impostor answers the same paths
    // as the server, so only its certificate can make that request fail.
    const std::pair<HttpRequest, const char*> cases[]{
        {{.url = server.origin() + "/missing"}, "404"},
        {{.url = server.origin() + "/huge"}, "too large"},
        {{.url = server.origin() + "/moved-to-file"}, "protocol"},
        {{.method = HttpMethod::post, .url = server.origin() + "/moved"}, "302"},
        {{.url = "file:///etc/passwd"}, "protocol"},
        {{.url = "http://127.0.0.1:" + std::to_string(freePort())}, "connect"},
        {{.url = impostor.origin() + "/echo"}, "certificate"},
    };
    for (const auto& [request, outcome] : cases) {
        const HttpResponse response = fetch(request);
        EXPECT_TRUE(response.isError()) << request.url;
        EXPECT_THAT(response.outcome(), HasSubstr(outcome)) << request.url;
    }
}

TEST_F(NetworkTest, ASilentServerHoldsUpNoFrameAndIsGivenUp) {
    CurlNetwork impatient({.requestTime = 600ms});
    std::optional<HttpResponse> response;
    impatient.request({.url = server.origin() + "/silent"},
                      {owner, [&](const HttpResponse& given) { response = given; }});
    int polls = 0;
    workUntil([&] { impatient.poll(), ++polls; }, [&] { return response.has_value(); });
    EXPECT_THAT(response->problem, HasSubstr("Timeout"));
    // A poll that waited for the server would use up the 600ms in very few rounds. Many polls show
    // that each one returns soon.
    EXPECT_GT(polls, 5);
}

TEST_F(NetworkTest, OnlyAGoodDownloadReplacesTheFile) {
    const ScratchFolder folder;
    const auto file = folder.path() / "download";
    EXPECT_FALSE(fetch({.url = server.origin() + "/echo", .saveAs = file}).isError());
    EXPECT_TRUE(fetch({.url = server.origin() + "/missing", .saveAs = file}).isError());
    // The path leads through a regular file as if it were a folder, so nothing can be created
    // there. Neither this failure nor the 404 before it may change the file.
    EXPECT_TRUE(fetch({.url = server.origin() + "/echo", .saveAs = file / "nowhere"}).isError());
    std::string content;
    std::getline(std::ifstream(file), content);
    EXPECT_EQ(content, "GET||");
}

TEST_F(NetworkTest, ADownloadIsNeverWrittenThroughALinkAtItsDraft) {
    const ScratchFolder folder;
    const ScratchFolder elsewhere;
    const auto theirs = elsewhere.path() / ".bashrc";
    std::ofstream(theirs) << "alias ll='ls -l'\n";
    // A download is drafted under its name with ".part" added. The link already holds that name,
    // so a draft opened through it would overwrite the file in the other folder.
    std::filesystem::create_symlink(theirs, folder.path() / "download.part");

    EXPECT_FALSE(fetch({.url = server.origin() + "/echo", .saveAs = folder.path() / "download"}).isError());
    std::string content;
    std::getline(std::ifstream(theirs), content);
    EXPECT_EQ(content, "alias ll='ls -l'");
    std::getline(std::ifstream(folder.path() / "download"), content);
    EXPECT_EQ(content, "GET||");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "download.part"));
}

TEST_F(NetworkTest, ARequestEndsWithItsOwner) {
    const ScratchFolder folder;
    // The temporary owner ends with this statement, before the first poll. The fetch that follows
    // polls the same network through two exchanges, which gives the dropped request time to show
    // itself if it were still running.
    network.request({.url = server.origin() + "/echo", .saveAs = folder.path() / "download"},
                    {Owner(), [](const HttpResponse&) { ADD_FAILURE(); }});
    fetch({.url = server.origin() + "/moved"});
    EXPECT_TRUE(is_empty(folder.path()));
}

TEST_F(NetworkTest, TheProbeTellsAnOpenPortFromAClosedOneBeforeItReturns) {
    EXPECT_TRUE(network.probe("127.0.0.1", server.port()));
    EXPECT_FALSE(network.probe("127.0.0.1", freePort()));
}

TEST(Url, IsEncodedByteByByteAndReadAsItStands) {
    EXPECT_EQ(percentEncode("a b~*é+/-._"), "a%20b~%2A%C3%A9%2B%2F-._");

    const UrlParts url("http://host/path?token_secret=1&token=a%20b=c&bare#token=2");
    EXPECT_EQ(url.address, "http://host/path");
    // Names have to match as a whole, so token_secret is passed over. The value runs to the next &
    // with its second = and its %20 untouched. A bare name gives an empty value, while a missing
    // one gives none.
    EXPECT_EQ(findField(url.query, "token"), "a%20b=c");
    EXPECT_EQ(findField(url.query, "bare"), "");
    EXPECT_EQ(findField(url.query, "secret"), std::nullopt);
}

}  // namespace
}  // namespace tufflo::test
