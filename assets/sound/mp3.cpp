/*
 * Turns a recording into the bytes of an MP3 file in memory. `encodeMp3` opens an encoder, encodes
 * all samples in one call, flushes, and then fills in the info tag. That order is fixed by LAME.
 */
#include "sound/mp3.h"

#include <lame/lame.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tufflo::sound {
namespace {

constexpr int kKilobitsPerChannel = 96;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

// LAME reports failure as a negative number; other results pass through, as they may be byte
// counts.
int checked(int result) {
    if (result < 0) throw std::runtime_error("LAME failed with code " + std::to_string(result));
    return result;
}

// The settings must come before `lame_init_params`, which puts them into effect. If that fails,
// the `unique_ptr` still closes the encoder.
Encoder openEncoder(int channels) {
    Encoder encoder(lame_init(), lame_close);
    if (!encoder) throw std::runtime_error("LAME did not start");
    lame_set_num_channels(encoder.get(), channels);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_brate(encoder.get(), kKilobitsPerChannel * channels);
    lame_set_quality(encoder.get(), 5);
    lame_set_bWriteVbrTag(encoder.get(), 1);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

}  // namespace

std::vector<unsigned char> encodeMp3(const Recording& recording) {
    const Encoder encoder = openEncoder(static_cast<int>(recording.size()));
    // With one channel, front and back are the same sound. The recording must not be empty, and
    // the right side must be as long as the left, whose length is used for both.
    const auto left = recording.front().samples();
    const auto right = recording.back().samples();

    const int count = static_cast<int>(left.size());
    const int capacity = count + count / 4 + 2 * 7200;  // LAME's worst case, for encoding and for flushing
    std::vector<unsigned char> file(capacity);
    int size = checked(lame_encode_buffer_ieee_float(encoder.get(), left.data(), right.data(), count,
                                                     file.data(), capacity));
    size += checked(lame_encode_flush(encoder.get(), file.data() + size, capacity - size));
    file.resize(size);

    // LAME left the first frame blank for the tag, which can only be written now that the length is known.
    if (lame_get_lametag_frame(encoder.get(), file.data(), file.size()) == 0) {
        throw std::runtime_error("LAME wrote no info tag");
    }
    return file;
}

}  // namespace tufflo::sound
