/*
 * Checks the Facebook service, its leaderboard and the rival shown during play against a recording
 * library. Requests to the library take their answers from a queue that perform fills, while
 * picture downloads go to a separate fake server set up by the fixture. The usual path is perform,
 * then the calls it returns, then takeAlerts, which also empties the list of alerts for the next
 * step. Downloaded friends and the counters in the kit's status persist within a test, so the
 * order of steps matters there.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/display/shapes.h"
#include "frames/theme.h"
#include "services/services_rig.h"
#include "services/social/facebook_board.h"

namespace tufflo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;

const HttpResponse kDone{200, "true"};
// The entries differ in form: an id may be text or a number, and so may a score. The second id
// holds characters with a meaning in an address, and its name ends in a letter outside ASCII.
const HttpResponse kScores{200, R"({"data": [
    {"user": {"id": "1", "name": "Ann"}, "score": 90},
    {"user": {"id": "../2?x", "name": "Bartholomew Chevalié"}, "score": "60"},
    {"user": {"id": 3, "name": "Cy"}, "score": 30}]})"};

class Facebook : public testing::Test, public ServicesRig {
protected:
    /// The second friend's picture is none.
    Facebook() : ServicesRig({.APP_MODE = "ZG"}) {
        // The file name tells which friend is asked for. The second gets status 200 with a body
        // that is no picture, so the status alone cannot decide whether a download worked.
        device().internet.server = [](const HttpRequest& request) {
            std::ostringstream picture;
            picture << std::ifstream(assetFolder() + "/Icon-152.png").rdbuf();
            return HttpResponse{200, request.saveAs.stem() == "fbfrd2" ? "<html>" : picture.str()};
        };
    }

    /// Answers with what the library was asked.
    Calls perform(FacebookAction action, FollowUp next, std::deque<HttpResponse> responses) {
        // One answer is used up for each request, in order. The second of run time lets the
        // answers and their follow-ups arrive, and the exchange empties the record, so each result
        // covers just its own action.
        library.responses = std::move(responses);
        services.facebook.perform(action, "12", next);
        runFor(1s);
        EXPECT_FALSE(device().activityIndicator);
        return std::exchange(library.calls, {});
    }

    RecordingFacebook& library = device().facebookLibrary;
};

TEST_F(Facebook, PostsOnTheWallAndPublishesTheInstallOnlyOnce) {
    EXPECT_THAT(perform(FacebookAction::postwall, FollowUp::none, {{200, R"({"id": "1_2"})"}}),
                ElementsAre("install", "login", "POST me/feed"));
    EXPECT_THAT(library.lastFields, Contains(Pair("message", "12")));
    EXPECT_THAT(library.lastFields, Contains(Pair("actions", HasSubstr(R"("name":"Learn more")"))));
    EXPECT_THAT(takeAlerts(), ElementsAre("Post Message: Successful!"));
    EXPECT_EQ(kit.ggs.r_ttlshr, 1);
    // No second "install" appears here, although the service is used again.
    EXPECT_THAT(perform(FacebookAction::logout, FollowUp::none, {}), ElementsAre("logout"));
    EXPECT_THAT(takeAlerts(), ElementsAre("Success: Logged out Facebook successfuly!"));
}

TEST_F(Facebook, AnActionLeadsToItsFollowUpOrItsAlert) {
    struct Case {
        FacebookAction action;
        FollowUp next;
        // Answers and expected requests pair up by position. A case that leaves out the alerts
        // expects none.
        std::deque<HttpResponse> responses;
        Calls requests;
        Calls alerts;
    };
    using enum FacebookAction;
    const std::string get = "GET " + kit.settings.fbid + "/scores";
    const std::string post = "POST me/scores";
    const Case cases[]{
        {postwall, FollowUp::apprequest, {kDone}, {"POST me/feed", "dialog apprequests"}},
        {getfriends, FollowUp::none, {kScores}, {"GET me/friends"}, {"Get Freinds: Successful!"}},
        {getscore, FollowUp::postscore, {kScores, kDone}, {get, post}, {"Submit Score: Successful!"}},
        {postscore, FollowUp::getscore, {kDone, kScores}, {post, get}, {"Sync Facebook Score: Successful!"}},
        {postscore, FollowUp::getscore_mute, {kDone, kScores}, {post, get}},
        {getscore, FollowUp::postscore, {{200, R"({"data": 5})"}}, {get}},
    };
    // Marks the install as already published; otherwise the first case would have an extra
    // "install" among its calls.
    kit.ggs.fbpublish = 1;
    for (const auto& [action, next, responses, requests, alerts] : cases) {
        Calls calls = perform(action, next, responses);
        // Each request has a login of its own. A score fetched and then posted makes two requests,
        // so two logins are taken out before the rest is compared.
        EXPECT_EQ(std::erase(calls, "login"), requests.size());
        EXPECT_EQ(calls, requests);
        EXPECT_EQ(takeAlerts(), alerts);
    }
}

TEST_F(Facebook, NoFailureIsAnnouncedOrCountedAsASuccess) {
    // In turn: a failed status with a good body, an error object under status 200, a plain false,
    // a body that is not JSON, and an empty response. The alerts pile up unread until after the
    // refused login, so one check covers them all.
    const HttpResponse refusals[]{
        {400, "true"}, {200, R"({"error": {"code": 190}})"}, {200, "false"}, {200, "<"}, {}};
    for (const HttpResponse& refusal : refusals) {
        perform(FacebookAction::postwall, FollowUp::none, {refusal});
        perform(FacebookAction::postscore, FollowUp::none, {refusal});
    }
    library.playerLogsIn = false;
    EXPECT_THAT(perform(FacebookAction::postwall, FollowUp::none, {kDone}), ElementsAre("login"));
    EXPECT_THAT(takeAlerts(), IsEmpty());

    device().internet.online = false;
    EXPECT_THAT(perform(FacebookAction::postwall, FollowUp::none, {kDone}), IsEmpty());
    EXPECT_THAT(takeAlerts(), ElementsAre("Connection Failed: Please connect to Internet and try again"));
    // Seven wall posts were tried, five refused, one without login and one offline, and none may
    // count as a share.
    EXPECT_EQ(kit.ggs.r_ttlshr, 0);
}

TEST_F(Facebook, TheConnectionIsKnownBeforeTheActionIsTakenOn) {
    // Calls the service directly, without running any time, so the calls and the alert must be
    // there as soon as perform returns. Two probes for two actions show that the first result is
    // not reused.
    services.facebook.perform(FacebookAction::postwall, "12", FollowUp::none);
    EXPECT_THAT(library.calls, ElementsAre("install", "login"));
    device().internet.online = false;
    services.facebook.perform(FacebookAction::postwall, "12", FollowUp::none);
    EXPECT_THAT(takeAlerts(), ElementsAre("Connection Failed: Please connect to Internet and try again"));
    EXPECT_EQ(device().internet.probes.size(), 2);
}

TEST_F(Facebook, TheBoardTakesNothingOnTrust) {
    services.facebook.scrv_ldb = stage().root().add<Group>();
    perform(FacebookAction::getscore, FollowUp::genleaderboard, {kScores});
    screenshot("facebook-board");
    EXPECT_THAT(texts(), ElementsAre("90", "Ann", "60", "Bartholomew Chevali", "30", "Cy"));
    // The slash and the question mark are escaped, so the whole id stays one step of the path and
    // cannot start a query.
    EXPECT_THAT(device().internet.requests.at(1).url, EndsWith(".com/..%2F2%3Fx/picture"));
    EXPECT_EQ(visible<Image>().size(), 3);
    EXPECT_EQ(imagesOf(ThemeButton::friendPlaceholder).size(), 1);
    EXPECT_EQ(kit.ggs.r_ttlfrd, 3);
}

TEST_F(Facebook, AFailedDownloadDoesNotShowTheFriendWhoHeldThePlaceBefore) {
    // Picture files are named by place and not by friend, so this one stands for whoever was first
    // on an earlier board. Without a fresh download it must not appear beside Di.
    std::filesystem::copy(stage().assetFolder() + "/Icon-152.png", device().temporaryFolder / "fbfrd1.png");
    device().internet.server = [](const HttpRequest&) { return HttpResponse{404}; };
    formLeaderboard(kit, stage().root(), {{{"gone", "Di"}, 5}}, FacebookBoard::score);
    runFor(1s);
    EXPECT_EQ(imagesOf(ThemeButton::friendPlaceholder).size(), 1);
}

TEST_F(Facebook, AnswersForAScreenThatIsGoneAreDropped) {
    Group& board = stage().root().add<Group>();
    services.facebook.scrv_ldb = board;
    formLeaderboard(kit, board, {{{"1", "Ann"}, 5}}, FacebookBoard::score);
    // The service still holds the board in scrv_ldb when it goes. The scores arrive afterwards and
    // must not be drawn anywhere.
    board.remove();
    perform(FacebookAction::getscore, FollowUp::genleaderboard, {kScores});
    EXPECT_THAT(visible<Box>(), IsEmpty());
}

TEST_F(Facebook, TheTestBoardHasTwentyRows) {
    Group& board = stage().root().add<Group>();
    formLeaderboard(kit, board, {}, FacebookBoard::test);
    // Moves the board up to bring its last rows into view. The first ones may be out of sight by
    // then, hence a superset and not the full list.
    board.position.y = -900;
    EXPECT_THAT(texts(), IsSupersetOf({"120", "TestingUserName20"}));
    EXPECT_EQ(texts().back(), "TestingUserName20");
}

TEST(FacebookBoard, SpansTheVisibleScreenOfAWideDevice) {
    ServicesRig rig({.APP_MODE = "ZG"}, {.screenShape = {1024, 768}});
    const Rect screen = rig.screen().visible();
    // The screen must reach left of zero here, or a board that simply starts at zero would pass as
    // well.
    ASSERT_LT(screen.left, 0);
    formLeaderboard(rig.kit, rig.stage().root(), {}, FacebookBoard::test);
    rig.screenshot("facebook-board-wide");

    const std::vector<Rectangle*> bands = rig.visible<Rectangle>();
    // With no bands the loop below would check nothing and still pass.
    ASSERT_FALSE(bands.empty());
    for (const Rectangle* band : bands) {
        EXPECT_EQ(band->screenBounds().left, screen.left);
        EXPECT_EQ(band->screenBounds().right, screen.right);
    }
    const Text& score = *rig.findText("101");
    EXPECT_NEAR(score.screenBounds().right, screen.right - 6, 1);
}

TEST_F(Facebook, WithoutFriendsTheRivalIsThePlayersOwnBest) {
    kit.ggs.r_hiscore = 40;
    services.rivals.updateFBPhotoGP(stage().root(), {50, 50}, true);
    // The result is the distance to the rival: 40 - 25 = 15. Once nobody is left to pass, it is
    // the score itself, and the rival's picture gives way to the one for all passed.
    EXPECT_EQ(services.rivals.updateFBScoreGP(25), 15);
    EXPECT_EQ(imagesOf(ThemeButton::friendPlaceholder).size(), 1);
    EXPECT_EQ(services.rivals.updateFBScoreGP(40), 40);
    EXPECT_EQ(visible<Image>(), imagesOf(ThemeButton::allFriendsPassed));
}

TEST_F(Facebook, TheRivalClimbsFromTheWeakestFriend) {
    perform(FacebookAction::getscore, FollowUp::mute, {kScores});
    Group& display = stage().root().add<Group>();
    services.rivals.updateFBPhotoGP(display, {50, 50}, true);
    // The friends have 30, 60 and 90. At 0 the next is 30 away; at 35 the first is passed and the
    // second is 60 - 35 = 25 away, shown by the placeholder because that download was no picture.
    EXPECT_EQ(services.rivals.updateFBScoreGP(0), 30);
    EXPECT_THAT(imagesOf(ThemeButton::friendPlaceholder), IsEmpty());
    EXPECT_EQ(services.rivals.updateFBScoreGP(35), 25);
    EXPECT_EQ(visible<Image>(), imagesOf(ThemeButton::friendPlaceholder));

    display.remove();
    // Scoring must go on working after the display is removed; 95 is past the best friend, so it
    // comes back unchanged.
    EXPECT_EQ(services.rivals.updateFBScoreGP(95), 95);
}

}  // namespace
}  // namespace tufflo::test
