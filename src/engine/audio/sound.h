#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/time/millis.h"

namespace tufflo {

/// A sound file as an AudioOutput keeps it. An output derives from it to add the decoded samples.
struct Clip {
    virtual ~Clip() = default;

    std::string name;  ///< as it was asked for: "_aud/sfx_kblvocal1.mp3"
    Millis length{};
};

/// A loaded sound. Copies are cheap and share the samples, which go with the last of them. A default one is
/// silent, and playing it does nothing.
class Sound {
public:
    Sound() = default;
    explicit Sound(std::shared_ptr<Clip> clip) : clip_(std::move(clip)) {}

    Clip* clip() const { return clip_.get(); }
    explicit operator bool() const { return clip_ != nullptr; }
    bool operator==(const Sound&) const = default;

private:
    std::shared_ptr<Clip> clip_;
};

}  // namespace tufflo
