#pragma once
// Internal to the audio layer.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace px {

class AudioDevice;

// Loads clips by resource name ("sounds/bomb" is <root>/sounds/bomb.wav, .ogg or .flac) with
// libsndfile and keeps them: the same name gives the same clip. The samples go to the device
// when one is open, and again to a new device after a restart.
class AudioClipCache {
public:
    explicit AudioClipCache(AudioDevice& device);

    // Changing the root forgets the cached clips (those still in use keep working).
    void setRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    // The clip, or null for a name with no file, an unreadable file or an unsafe name.
    AudioClipPtr load(std::string_view resourceName);
    // Puts the clip's samples on the open device if they are not there yet.
    bool upload(const AudioClip& clip);
    // The device is closing and takes its buffers with it.
    void forgetDeviceBuffers();
    void clear();

    // A relative path inside the asset folders: no "..", no absolute path, no empty parts.
    static bool isSafeName(std::string_view resourceName);

private:
    std::filesystem::path fileFor(std::string_view resourceName) const;

    AudioDevice& device_;
    std::filesystem::path root_;
    std::unordered_map<std::string, AudioClipPtr> clips_;
    // Every clip handed out, so a closing device can clear their buffers wherever they are.
    std::vector<std::weak_ptr<const AudioClip>> handedOut_;
};

}  // namespace px
