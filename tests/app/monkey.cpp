/*
 * Turns a seed into a stream of taps, swipes, held fingers, typing, suspensions and answers to
 * alerts. In each pass `play` gives every whim its own chance, so several may act before the same
 * step or none at all. Now and then `look` folds what the game shows and has played into the
 * impression.
 */
#include "app/monkey.h"

namespace tufflo::test {

void Monkey::play(long frames) {
    struct Whim {
        int oneFrameIn;
        void (Monkey::*act)();
    };
    // The order is part of what a seed means: the draws are made row by row, so a moved or added
    // row changes every run.
    constexpr Whim kWhims[] = {
        {10, &Monkey::tapAnywhere},      {50, &Monkey::tapSomething}, {25, &Monkey::swipe},
        {8, &Monkey::useFinger},         {40, &Monkey::type},         {200, &Monkey::turnWheel},
        {900, &Monkey::suspend},         {60, &Monkey::answerAlert},  {300, &Monkey::look},
        {20, &Monkey::suspendMidChange},
    };

    // A time and not a count of passes, since some whims step the game themselves.
    const Millis end = game_.stage().now() + frames * kFrameTime;
    while (game_.stage().now() < end) {
        for (const Whim& whim : kWhims) {
            if (random_.oneIn(whim.oneFrameIn)) (this->*whim.act)();
        }
        game_.step();
    }
    // Takes in the final state, even if the whim to look never came.
    look();
}

Vec2 Monkey::anywhere() {
    const Rect area = game_.screen().visible();
    return {random_.between(area.left, area.right), random_.between(area.top, area.bottom)};
}

void Monkey::tapAnywhere() {
    game_.tap(anywhere());
}

void Monkey::tapSomething() {
    std::vector<Node*> nodes = game_.visible<Node>();
    std::erase_if(nodes, [](const Node* node) { return !node->onTouch && !node->onTap; });
    if (!nodes.empty()) game_.tap(*random_.pick(nodes));
}

void Monkey::swipe() {
    const Vec2 from = anywhere();
    game_.drag(from, anywhere(), 50ms);
}

void Monkey::useFinger() {
    const int finger = random_(static_cast<int>(fingers_.size()));
    std::optional<Vec2>& held = fingers_[finger - 1];
    if (!held) {
        held = anywhere();
        game_.press(*held, finger);
    } else if (random_.oneIn(2)) {
        held = mix(*held, anywhere(), 0.2f);
        game_.moveTo(*held, finger);
    } else {
        // For a finger already down, this makes the odds 10 in 20 to move, 9 in 20 to lift and 1
        // in 20 to be cancelled.
        const auto phase = random_.oneIn(10) ? Touch::Phase::cancelled : Touch::Phase::ended;
        game_.engine().deliver(Touch{phase, *held, finger});
        held.reset();
    }
}

void Monkey::type() {
    constexpr std::array kTexts{"a", "é", "羊", "🐑", "\"\\", "%s{}", "a name that is much too long"};
    constexpr std::array kKeys{"backspace", "delete", "left",   "right", "home",
                               "end",       "return", "escape", "s"};
    game_.engine().deliverText(random_.pick(kTexts));
    game_.pressKey(random_.pick(kKeys));
}

void Monkey::turnWheel() {
    const Vec2 place = anywhere();
    game_.turnWheel(place, random_.between(-5, 5));
}

void Monkey::suspend() {
    game_.send(SystemEvent::suspend);
    game_.step(random_(0, 10));
    game_.send(SystemEvent::resume);
}

/// A change of scene takes a few frames, which a call or the home button may interrupt.
void Monkey::suspendMidChange() {
    // A suspension drawn at 1 in 900 would seldom meet so short a time, hence this whim of its own
    // at 1 in 20.
    if (game_.engine().scenes.changing()) suspend();
}

void Monkey::answerAlert() {
    RecordingDevice& device = game_.device();
    if (!device.alerts.empty()) device.answerAlert(std::string(random_.pick(device.alerts.front().buttons)));
}

void Monkey::look() {
    const Color color = game_.colorAt(anywhere());
    remember(fmt::format("{} {} {} {}", game_.sceneName(), color.r, color.g, color.b));
    for (const std::string& text : game_.texts()) remember(text);
    for (const auto& sound : game_.sounds().played) remember(sound.name);

    // Over a long run the records would fill the memory.
    game_.sounds().played.clear();
    game_.console().clear();
}

void Monkey::remember(std::string_view seen) {
    // The factor makes the order count: from 0, hashes 5 and 7 give 5 * 31 + 7 = 162, but 7 and 5
    // give 222. Overflow wraps, as the type is unsigned.
    impression_ = impression_ * 31 + std::hash<std::string_view>{}(seen);
}

}  // namespace tufflo::test
