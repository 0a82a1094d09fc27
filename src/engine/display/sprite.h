#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/image.h"

namespace tufflo {

/// A named animation.
struct Sequence {
    std::string name;
    std::vector<Region> frames;
    Millis time{};      ///< of one pass; 0 shows each picture for one frame
    int loopCount = 0;  ///< 0 loops without end; else the sprite stops on the last picture
};

/// Made once for a kind of sprite, and shared by all of that kind.
using Sequences = std::shared_ptr<const std::vector<Sequence>>;

/// An image that plays sequences. It starts paused on the first picture of the first. What it shows follows
/// from the stage's clock, so a sprite costs nothing until it is drawn.
class Sprite : public Image {
public:
    Sprite(Stage& stage, Sequences sequences);
    Sprite(Stage& stage, const Sequence& only);

    /// Pauses on the first picture of that sequence. A name that the sprite does not have changes nothing.
    void setSequence(std::string_view name);
    const std::string& sequence() const { return current_->name; }

    /// Goes on from the picture shown, or starts again when the sequence has played out.
    void play();
    void pause();
    bool isPlaying() const { return running_ && !playedOut(); }

    /// Pictures count from 1 within the sequence; a number beyond it gives the nearer end.
    void setFrame(int number);
    int frame() const;

    const Region& region() const override { return current_->frames[frame() - 1]; }

private:
    int frameCount() const { return static_cast<int>(current_->frames.size()); }
    Millis timePerFrame() const;
    Millis played() const;
    int framesPlayed() const;
    bool playedOut() const;
    void seek(Millis played);

    Sequences sequences_;
    const Sequence* current_;
    bool running_ = false;
    Millis playedBefore_{};
    Millis runningSince_{};
};

}  // namespace tufflo
