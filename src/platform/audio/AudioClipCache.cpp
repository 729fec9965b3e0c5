/*
 * Turns resource names into shared clips and puts their samples on the device. load() checks the
 * name, finds a file, reads its header and caches the clip; samples go to the device there if one
 * is open, otherwise later through upload(). clips_ owns clips by name, while handedOut_ watches
 * them weakly, so their buffer ids can still be reset after clear() has dropped the owning
 * references.
 */
#include "platform/audio/AudioClipCache.h"

#include <sndfile.h>

#include <array>
#include <cstdint>
#include <optional>

#include "platform/audio/AudioDevice.h"
#include "platform/scene/Log.h"

namespace px {

namespace {

constexpr std::array<std::string_view, 3> kExtensions = {".wav", ".ogg", ".flac"};

// An open sound file, closed when it goes out of scope.
class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& path)
        : file_(sf_open(path.c_str(), SFM_READ, &info_)) {}
    ~SoundFile() {
        if (file_ != nullptr)
            sf_close(file_);
    }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    const SF_INFO& info() const { return info_; }
    std::optional<std::vector<std::int16_t>> readAll() {
        // Samples are interleaved, so 1000 stereo frames need 2000 values, while sf_readf_short()
        // counts frames. A short read gives nullopt rather than a clip with a silent tail.
        std::vector<std::int16_t> samples(static_cast<std::size_t>(info_.frames * info_.channels));
        const sf_count_t read = sf_readf_short(file_, samples.data(), info_.frames);
        if (read != info_.frames)
            return std::nullopt;
        return samples;
    }

private:
    // Must stay declared before file_: members initialise in this order, and sf_open() fills info_
    // while file_ is being initialised.
    SF_INFO info_{};
    SNDFILE* file_;
};

// AudioClip::length() divides by the sample rate and createBuffer() has formats for mono and
// stereo alone, so other headers are turned down here.
bool isPlayable(const SF_INFO& info) {
    return info.frames > 0 && info.samplerate > 0 && (info.channels == 1 || info.channels == 2);
}

}  // namespace

AudioClipCache::AudioClipCache(AudioDevice& device) : device_(device) {}

void AudioClipCache::setRoot(std::filesystem::path root) {
    clear();
    root_ = std::move(root);
}

bool AudioClipCache::isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/')
        return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // For "a/b" the parts are "a" (0 to 1) and "b" (2 to 3); start then becomes 4, past the size
    // of 3, and the loop ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::filesystem::path AudioClipCache::fileFor(std::string_view name) const {
    // The array order decides: with both bomb.wav and bomb.ogg present, the .wav is used. The
    // error_code overload makes a failed lookup count as no file instead of throwing.
    for (const std::string_view extension : kExtensions) {
        std::filesystem::path file = root_ / (std::string(name) + std::string(extension));
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error))
            return file;
    }
    return {};
}

AudioClipPtr AudioClipCache::load(std::string_view name) {
    const auto cached = clips_.find(std::string(name));
    if (cached != clips_.end())
        return cached->second;
    if (!isSafeName(name)) {
        logWarning("AudioClipCache", "load", "name", name, "reason", "not a resource name");
        return nullptr;
    }
    const std::filesystem::path file = fileFor(name);
    if (file.empty())
        return nullptr;  // an unknown clip: the caller reports it
    SoundFile sound(file);
    if (!sound.isOpen() || !isPlayable(sound.info())) {
        logError("AudioClipCache", "load", "file", file.string(), "reason",
                 sound.isOpen() ? "not mono or stereo" : sf_strerror(nullptr));
        return nullptr;
    }
    const SF_INFO& info = sound.info();
    auto clip =
        std::make_shared<const AudioClip>(std::string(name), file, info.samplerate, info.channels,
                                          static_cast<std::size_t>(info.frames));
    // Without a device, or when reading fails, the clip is still returned with buffer 0, and
    // upload() tries again when it starts to sound.
    if (device_.isOpen()) {
        if (const auto samples = sound.readAll()) {
            clip->setDeviceBuffer(device_.createBuffer(*samples, info.channels, info.samplerate));
        }
    }
    clips_.emplace(std::string(name), clip);
    handedOut_.push_back(clip);
    return clip;
}

bool AudioClipCache::upload(const AudioClip& clip) {
    if (clip.deviceBuffer() != 0)
        return true;
    if (!device_.isOpen())
        return false;
    SoundFile sound(clip.file());
    if (!sound.isOpen() || !isPlayable(sound.info()))
        return false;
    const auto samples = sound.readAll();
    if (!samples)
        return false;
    clip.setDeviceBuffer(
        device_.createBuffer(*samples, sound.info().channels, sound.info().samplerate));
    return clip.deviceBuffer() != 0;
}

void AudioClipCache::forgetDeviceBuffers() {
    // Expired entries are dropped in the same pass. The reset to 0 matters because upload() takes
    // a non-zero id as already uploaded.
    std::erase_if(handedOut_, [](const std::weak_ptr<const AudioClip>& weak) {
        const auto clip = weak.lock();
        if (clip)
            clip->setDeviceBuffer(0);
        return !clip;
    });
}

void AudioClipCache::clear() {
    // A clip nobody else holds can give its buffer back now; one still in use keeps it until
    // the device closes.
    for (const auto& [name, clip] : clips_) {
        // The map's own reference is the one counted; the weak pointers in handedOut_ add nothing
        // to use_count().
        if (clip.use_count() == 1) {
            device_.deleteBuffer(clip->deviceBuffer());
            clip->setDeviceBuffer(0);
        }
    }
    clips_.clear();
}

}  // namespace px
