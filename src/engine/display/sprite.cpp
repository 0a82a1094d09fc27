/*
 * Works out the picture to show from the stage's clock instead of counting frames. playedBefore_
 * holds the time played up to the last seek and runningSince_ the moment of it; while running_ is
 * set, the clock adds the rest.
 */
#include "engine/display/sprite.h"

#include <algorithm>

#include "engine/display/stage.h"

namespace tufflo {

// current_ points into the shared list, which sequences_ keeps alive and which must not be empty.
Sprite::Sprite(Stage& stage, Sequences sequences)
    : Image(stage, Region{}), sequences_(std::move(sequences)), current_(&sequences_->front()) {}

Sprite::Sprite(Stage& stage, const Sequence& only)
    : Sprite(stage, std::make_shared<const std::vector<Sequence>>(1, only)) {}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(*sequences_, name, &Sequence::name);
    if (found == sequences_->end()) return;
    current_ = &*found;
    running_ = false;
    seek({});
}

void Sprite::play() {
    seek(playedOut() ? Millis{} : played());
    running_ = true;
}

// The time is banked while running_ is still true, or the stretch since the last seek would be
// lost.
void Sprite::pause() {
    seek(played());
    running_ = false;
}

void Sprite::setFrame(int number) {
    // A sprite that had played out stays paused instead of running on from the new picture.
    running_ = isPlaying();
    seek(timePerFrame() * (std::clamp(number, 1, frameCount()) - 1));
}

// With four pictures, 10 frames played shows the third: 10 % 4 + 1.
int Sprite::frame() const {
    return playedOut() ? frameCount() : framesPlayed() % frameCount() + 1;
}

Millis Sprite::timePerFrame() const {
    return current_->time > Millis{} ? current_->time / frameCount() : kFrameTime;
}

Millis Sprite::played() const {
    return running_ ? playedBefore_ + stage().now() - runningSince_ : playedBefore_;
}

int Sprite::framesPlayed() const {
    return static_cast<int>((played() + kTimeSlack) / timePerFrame());
}

bool Sprite::playedOut() const {
    return current_->loopCount > 0 && framesPlayed() >= current_->loopCount * frameCount();
}

void Sprite::seek(Millis played) {
    playedBefore_ = played;
    runningSince_ = stage().now();
}

}  // namespace tufflo
