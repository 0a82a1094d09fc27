/*
 * Opens the share panel over a rig's stage, finds its buttons by their frames and taps them, then
 * reads the outcome from the recording device as messages, alerts and requests. Time passes only
 * as the rig runs it, so a test that needs the panel opened or gone must run the rig for long
 * enough first.
 */
#include <gmock/gmock.h>

#include "frames/theme.h"
#include "services/services_rig.h"

namespace tufflo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// SCORE stands twice in the text, once inside SCORES. The first test expects "SCORES: 120!", so
// only the whole word may be replaced.
void openPanel(ServicesRig& rig) {
    rig.services.share.init(rig.stage().root(), "SCORES: SCORE!", {{"SCORE", "120"}});
    rig.runFor(250ms);
}

TEST(SharePanel, SendsTheFilledTextThroughEveryChannelAndStaysOpen) {
    for (const auto& [mode, subject] :
         {std::pair{"TRsc", "Check out \"Tufflo Rescue\""}, {"ZScl", "Check out \"Zorbi Scalo\""}}) {
        ServicesRig rig({.APP_MODE = mode});
        rig.stage().background = {0.45F, 0.7F, 0.35F};
        openPanel(rig);
        rig.screenshot(fmt::format("share-panel-{}", mode));
        for (const SheetFrame& button : {ThemeButton::mail, ThemeButton::sms, ThemeButton::twitter}) {
            rig.tap(rig.find(button));
        }
        rig.services.share.shareMessage(ShareChannel::sinaWeibo, "SCORES: 120!");

        const std::vector<Message>& messages = rig.device().messages;
        // Two taps and the direct call make three messages; the Twitter tap ends in an alert
        // instead. A wrong count stops the test here, before messages[0] is read.
        ASSERT_EQ(messages.size(), 3);
        EXPECT_THAT(extractData(messages, &Message::kind),
                    ElementsAre(MessageKind::mail, MessageKind::sms, MessageKind::sinaWeibo));
        EXPECT_EQ(extractData(messages, &Message::body), Calls(3, "SCORES: 120!"));
        EXPECT_EQ(messages[0].subject, subject);
        EXPECT_EQ(std::ranges::count_if(messages[0].attachments, [](auto& file) { return exists(file); }), 2);

        // A build has no Twitter keys until it is given some.
        EXPECT_THAT(rig.takeAlerts(), ElementsAre("Error: Tweet failed. Please try again later!"));
        EXPECT_THAT(rig.device().internet.requests, IsEmpty());
        EXPECT_FALSE(rig.device().activityIndicator);
    }
}

TEST(SharePanel, AChannelThatTheDeviceLacksIsGreyAndInert) {
    ServicesRig rig({}, {.prepare = [](RecordingDevice& device) { device.canSend = {MessageKind::mail}; }});
    openPanel(rig);
    rig.screenshot("share-panel-without-sms");
    rig.tap(rig.find(ThemeButton::sms));
    EXPECT_THAT(rig.device().messages, IsEmpty());
    EXPECT_EQ(rig.find(ThemeButton::sms).tint, (Color{0.7F, 0.7F, 0.7F}));
    EXPECT_EQ(rig.find(ThemeButton::mail).tint, kWhite);
}

TEST(SharePanel, ShieldsTheWholeSceneUntilItIsClosed) {
    ServicesRig rig;
    // A reference to the running count, so reading it after the tap gives the new value.
    const int& touches = rig.countTouchesOnScene();
    openPanel(rig);
    rig.tap(rig.screen().visible().topLeft() + Vec2{1, 1});
    EXPECT_EQ(touches, 0);

    // The second tap on back and the tap on mail fall while the panel is closing: its buttons can
    // still be found, but must no longer send.
    rig.tap(rig.find(ThemeButton::back));
    rig.tap(rig.find(ThemeButton::back));
    rig.tap(rig.find(ThemeButton::mail));
    EXPECT_THAT(rig.device().messages, IsEmpty());
    rig.runFor(200ms);
    EXPECT_THAT(rig.visible<Image>(), IsEmpty());
}

}  // namespace
}  // namespace tufflo::test
