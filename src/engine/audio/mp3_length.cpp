/*
 * Adds up the playing time of an MP3 by hopping from one frame header to the next. Each header
 * gives the frame's size and time; the size tells how far to skip, and the audio data between is
 * passed over unread.
 */
#include "engine/audio/mp3_length.h"

#include <array>
#include <fstream>

namespace tufflo {
namespace {

constexpr int kSamplesPerFrame = 1152;
constexpr int kHeaderBytes = 4;

struct Frame {
    int bytes;
    Millis time;
};

std::optional<Frame> readFrameHeader(std::istream& file) {
    // A zero stands for a value that the format reserves.
    constexpr std::array<int, 16> kKilobits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    constexpr std::array<int, 4> kSampleRates{44100, 48000, 32000};

    std::array<unsigned char, kHeaderBytes> header{};
    file.read(reinterpret_cast<char*>(header.data()), kHeaderBytes);
    // The mask drops the lowest bit, which only tells whether a checksum follows, so 0xfa and 0xfb
    // both pass.
    const bool layerThree = header[0] == 0xff && (header[1] & 0xfe) == 0xfa;
    const int bitRate = kKilobits[header[2] >> 4] * 1000;
    const int sampleRate = kSampleRates[header[2] >> 2 & 3];
    const int padding = header[2] >> 1 & 1;
    // The lookups above stay in range for any byte, but the division below needs this check first.
    if (!file || !layerThree || bitRate == 0 || sampleRate == 0) return std::nullopt;
    // At 128 kbit/s and 44100 Hz: 144 * 128000 / 44100 gives 417 bytes, or 418 with padding.
    return Frame{kSamplesPerFrame / 8 * bitRate / sampleRate + padding,
                 Millis{1s} * kSamplesPerFrame / sampleRate};
}

}  // namespace

std::optional<Millis> readMp3Length(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::optional<Millis> length;
    // The first four bytes that are no frame header end the count, and the sum so far stands.
    while (const std::optional<Frame> frame = readFrameHeader(file)) {
        length = length.value_or(Millis{}) + frame->time;
        // The header has been read already, so only the rest of the frame is skipped.
        file.ignore(frame->bytes - kHeaderBytes);
    }
    return length;
}

}  // namespace tufflo
