/*
 * Converts between float sample buffers and RIFF/WAVE bytes, one 16-bit little-endian integer per
 * sample. Writing builds the whole file in memory before any of it goes to disk; reading loads the
 * whole file, then walks its chunks until it reaches the sound data. The put and get helpers
 * handle numbers byte by byte, so the layout doesn't depend on the machine's byte order.
 */
#include "synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace px::synth {

namespace {

void putU32(std::vector<char>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void putU16(std::vector<char>& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void putTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// Without the cast to unsigned char, a byte such as 0x80 would be sign-extended where char is
// signed and would set all the bits above it.
std::uint32_t getU32(const std::vector<char>& in, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[at + i]);
    return value;
}

std::uint16_t getU16(const std::vector<char>& in, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                      (static_cast<unsigned char>(in[at + 1]) << 8));
}

// Clamping first keeps louder samples from overflowing the integer. Scaling by 32767 treats both
// extremes alike: -1.0 becomes -32767, and -32768 is never produced.
std::int16_t toPcm(float sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

std::vector<char> encode(const AudioBuffer& buffer) {
    const auto channels = static_cast<std::uint16_t>(buffer.channels());
    const auto rate = static_cast<std::uint32_t>(buffer.sampleRate());
    const auto dataBytes = static_cast<std::uint32_t>(buffer.samples().size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 44 header bytes minus 8.
    putU32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putU32(out, 16);
    putU16(out, 1);  // PCM
    putU16(out, channels);
    putU32(out, rate);
    putU32(out, rate * channels * 2);
    putU16(out, static_cast<std::uint16_t>(channels * 2));
    putU16(out, 16);
    putTag(out, "data");
    putU32(out, dataBytes);
    for (const float sample : buffer.samples()) {
        putU16(out, static_cast<std::uint16_t>(toPcm(sample)));
    }
    return out;
}

}  // namespace

void WavFile::write(const std::filesystem::path& path, const AudioBuffer& buffer) {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path temporary = path.string() + ".tmp";
    const std::vector<char> bytes = encode(buffer);
    {
        // Leaving this block closes the stream, so buffered bytes are flushed before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

AudioBuffer WavFile::read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened gives no bytes here and then fails the header check below.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    const auto fail = [&](const std::string& why) {
        return std::runtime_error(path.string() + ": " + why);
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw fail("not a WAV file");
    }
    int channels = 0, rate = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = getU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Past this test the whole chunk body is in memory, so the reads below stay in range.
        if (body + size > bytes.size())
            throw fail("truncated chunk");
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (getU16(bytes, body) != 1 || getU16(bytes, body + 14) != 16) {
                throw fail("not 16-bit PCM");
            }
            channels = getU16(bytes, body + 2);
            rate = static_cast<int>(getU32(bytes, body + 4));
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // Also keeps the frame count below from dividing by zero.
            if (channels < 1)
                throw fail("data before format");
            // Integer division drops an incomplete last frame: 10 bytes of stereo give 2 frames.
            AudioBuffer buffer(rate, channels, size / 2 / static_cast<std::size_t>(channels));
            for (std::size_t i = 0; i < buffer.samples().size(); ++i) {
                const auto pcm = static_cast<std::int16_t>(getU16(bytes, body + 2 * i));
                buffer.samples()[i] = static_cast<float>(pcm) / 32767.0f;
            }
            return buffer;
        }
        // Chunks start at even offsets, and the stored size leaves out the pad byte: a 5-byte body
        // advances by 6.
        at = body + size + (size & 1);
    }
    throw fail("no audio data");
}

}  // namespace px::synth
