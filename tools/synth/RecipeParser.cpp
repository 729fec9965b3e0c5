/*
 * Reads recipe JSON, checks it and flattens it into tracks of timed notes. The timing is settled
 * first, then the clip's duration, because layers are bounded by the duration and tracks and
 * echoes convert beats through the tempo. Layers take their notes from a start and an optional
 * repeat, while tracks get theirs from a text pattern played as often as the song needs. Problems
 * are reported through the JSON reader that stands at the offending value, so each step works on a
 * reader and not on the bare JSON.
 */
#include "synth/RecipeParser.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "synth/JsonReader.h"
#include "synth/NoteName.h"
#include "synth/Pattern.h"
#include "synth/RecipeError.h"

namespace px::synth {

namespace {

using Instruments = std::map<std::string, VoiceSpec, std::less<>>;

// The beat of a recipe: none for plain effects, tempo and bars for music and jingles.
struct Timing {
    // 0 means that the recipe gives no tempo. secondsPerBeat divides by it, so callers check for a
    // positive tempo first.
    double tempo = 0.0;
    int beatsPerBar = 4;
    // 0 means that the length comes from "duration"; a given "bars" is at least 1.
    int bars = 0;
    double secondsPerBeat() const { return 60.0 / tempo; }
    double songBeats() const { return static_cast<double>(bars) * beatsPerBar; }
};

// Beat counts are products and sums of doubles, so steps such as a third of a beat rarely add up
// to a whole number exactly.
constexpr double kBeatTolerance = 1e-6;

// Every layer and track gets its own noise unless the recipe picks a seed.
std::uint32_t defaultSeed(std::size_t index) {
    // Index 0 gives seed 1 and index 1 gives 7920.
    return static_cast<std::uint32_t>(1 + index * 7919);
}

// The envelope passed in supplies the fallback for each key, so a recipe can change the release
// alone and keep the rest.
Envelope parseEnvelope(const JsonReader& reader, Envelope envelope) {
    reader.allowOnly({"attack", "decay", "sustain", "release"});
    envelope.attack = reader.number("attack", envelope.attack, 0.0, 30.0);
    envelope.decay = reader.number("decay", envelope.decay, 0.0, 30.0);
    envelope.sustain = reader.number("sustain", envelope.sustain, 0.0, 1.0);
    envelope.release = reader.number("release", envelope.release, 0.0, 30.0);
    return envelope;
}

FilterSettings parseFilter(const JsonReader& reader, FilterSettings filter) {
    reader.allowOnly({"type", "cutoff", "cutoffEnd", "q"});
    // The chosen position in the list is cast to the enum, so the names must stay in the order of
    // the FilterType values.
    filter.type = static_cast<FilterType>(
        reader.choice("type", {"none", "lowpass", "highpass", "bandpass", "resonant"},
                      static_cast<std::size_t>(filter.type)));
    filter.cutoff = reader.number("cutoff", filter.cutoff, 10.0, 22000.0);
    filter.cutoffEnd = reader.number("cutoffEnd", filter.cutoffEnd, 10.0, 22000.0);
    filter.q = reader.number("q", filter.q, 0.1, 40.0);
    return filter;
}

// Neither value has a fallback here, unlike the other voice settings. The caller sets the upper
// limits because vibrato and tremolo share this function but not their ranges.
void parseModulation(const JsonReader& reader, double maxRate, double maxDepth, double& rate,
                     double& depth) {
    reader.allowOnly({"rate", "depth"});
    rate = reader.number("rate", 0.01, maxRate);
    depth = reader.number("depth", 0.0, maxDepth);
}

// The keys that describe a voice, plus those of the object that holds it.
std::vector<std::string_view> voiceKeysAnd(std::initializer_list<std::string_view> more) {
    // Layers, named instruments and inline instruments all check their keys against this list. A
    // key newly read in parseVoiceKeys must be added here too.
    std::vector<std::string_view> keys = {"osc",   "duty",      "freq",       "env",     "filter",
                                          "sweep", "sweepTime", "sweepCurve", "vibrato", "tremolo",
                                          "drive", "gain",      "pan",        "seed"};
    keys.insert(keys.end(), more);
    return keys;
}

// The sound of a voice. Values absent from the JSON keep those of `voice`.
void parseVoiceKeys(const JsonReader& reader, VoiceSpec& voice) {
    if (!reader.has("osc"))
        reader.fail("missing \"osc\" (sine, square, saw, triangle or noise)");
    // The position in the list becomes the Waveform, so both must keep the same order: "saw" is 2,
    // which is Waveform::Saw.
    voice.wave = static_cast<Waveform>(
        reader.choice("osc", {"sine", "square", "saw", "triangle", "noise"}, 0));
    voice.duty = reader.number("duty", voice.duty, 0.01, 0.99);
    voice.frequency = reader.number("freq", voice.frequency, 0.0, 20000.0);
    if (reader.has("env"))
        voice.envelope = parseEnvelope(reader.child("env"), voice.envelope);
    if (reader.has("filter"))
        voice.filter = parseFilter(reader.child("filter"), voice.filter);
    voice.sweep = reader.number("sweep", voice.sweep, 0.001, 1000.0);
    voice.sweepTime = reader.number("sweepTime", voice.sweepTime, 0.0, 60.0);
    // Position 1 is "linear"; without the key the sweep is exponential.
    voice.linearSweep = reader.choice("sweepCurve", {"exp", "linear"}, 0) == 1;
    if (reader.has("vibrato")) {
        parseModulation(reader.child("vibrato"), 50.0, 24.0, voice.vibratoRate, voice.vibratoDepth);
    }
    if (reader.has("tremolo")) {
        parseModulation(reader.child("tremolo"), 400.0, 1.0, voice.tremoloRate, voice.tremoloDepth);
    }
    voice.drive = reader.number("drive", voice.drive, 0.0, 50.0);
    voice.gain = reader.number("gain", voice.gain, 0.0, 10.0);
    voice.pan = reader.number("pan", voice.pan, -1.0, 1.0);
    // The fallback is the seed already in the voice, so callers set their default before calling.
    // The range stops at the largest int because the value is read as one, and it starts at 1,
    // which keeps 0 out.
    voice.seed = static_cast<std::uint32_t>(
        reader.integer("seed", static_cast<int>(voice.seed), 1, std::numeric_limits<int>::max()));
}

Echo parseEcho(const JsonReader& reader, const Timing& timing) {
    reader.allowOnly({"time", "beats", "feedback", "mix"});
    Echo echo;
    // Equal answers mean that both keys are given or neither is, and both cases are refused.
    if (reader.has("time") == reader.has("beats")) {
        reader.fail("give the echo's delay as \"time\" (seconds) or \"beats\", one of the two");
    }
    // Has to come before the conversion below, which would otherwise divide by a tempo of 0.
    if (reader.has("beats") && timing.tempo <= 0.0) {
        reader.child("beats").fail("an echo in beats needs the recipe's \"tempo\"");
    }
    // 0.75 beats at tempo 120 are 0.75 * 0.5 = 0.375 seconds. The limit of 5 seconds holds for
    // "time" only: 16 beats at tempo 30 last 32 seconds.
    echo.time = reader.has("time")
                    ? reader.number("time", 0.001, 5.0)
                    : reader.number("beats", 1.0 / 64.0, 16.0) * timing.secondsPerBeat();
    echo.feedback = reader.number("feedback", 0.0, 0.0, 0.95);
    echo.mix = reader.number("mix", 0.0, 1.0);
    return echo;
}

Track parseLayer(const JsonReader& reader, std::size_t index, double duration) {
    reader.allowOnly(voiceKeysAnd({"start", "length", "repeat"}));
    Track track;
    // Set before the voice keys are read, so that a "seed" in the layer can still replace it.
    track.voice.seed = defaultSeed(index);
    parseVoiceKeys(reader, track.voice);
    // Noise at 0 Hz is valid and draws a new random value for each sample; the other waves would
    // stand still at that frequency.
    if (track.voice.wave != Waveform::Noise && track.voice.frequency <= 0.0) {
        reader.fail("missing \"freq\" (Hz): only noise may go without a frequency");
    }
    const double start = reader.number("start", 0.0, 0.0, duration);
    // By default the note is held to the end of the clip. A longer length is accepted, since the
    // renderer cuts a one-shot at its duration and folds the excess of a loop onto its start.
    const double length = reader.number("length", duration - start, 0.0001, 600.0);
    int count = 1;
    double interval = 0.0, semitones = 0.0, gainStep = 1.0;
    if (reader.has("repeat")) {
        const JsonReader repeat = reader.child("repeat");
        repeat.allowOnly({"count", "interval", "semitones", "gain"});
        // A "repeat" object without a count plays the note twice, whereas a layer without the
        // object plays it once.
        count = repeat.integer("count", 2, 1, 512);
        interval = repeat.number("interval", 0.001, 60.0);
        semitones = repeat.number("semitones", 0.0, -48.0, 48.0);
        gainStep = repeat.number("gain", 1.0, 0.0, 4.0);
    }
    for (int k = 0; k < count; ++k) {
        // Each repeat shifts the pitch by the same musical interval, not by the same number of
        // hertz: from 440 Hz with 12 semitones the notes are 440, 880 and 1760 Hz. A frequency of
        // 0 stays 0.
        const double frequency = track.voice.frequency * std::pow(2.0, k * semitones / 12.0);
        // The gain is a factor per repeat: 0.5 gives velocities 1, 0.5 and 0.25. The first note
        // keeps velocity 1 even with a gain of 0, because pow(0, 0) is 1.
        track.notes.push_back({start + k * interval, length, frequency, std::pow(gainStep, k)});
    }
    return track;
}

// The instrument is either the name of a shared one or an object written inside the track. The
// result is a copy, so the caller can change gain and pan for one track without touching the
// others that use the same name.
VoiceSpec instrumentOf(const JsonReader& reader, const Instruments& instruments,
                       std::size_t index) {
    const JsonReader instrument = reader.child("instrument");
    if (instrument.node().is_string()) {
        const auto name = instrument.node().get<std::string>();
        const auto found = instruments.find(name);
        if (found == instruments.end()) {
            std::string known;
            for (const auto& [key, value] : instruments)
                known += (known.empty() ? "" : ", ") + key;
            instrument.fail("unknown instrument \"" + name +
                            "\" (defined: " + (known.empty() ? "none" : known) + ")");
        }
        // The seed comes along with the copy, so tracks that name the same instrument also share
        // its noise.
        return found->second;
    }
    instrument.allowOnly(voiceKeysAnd({}));
    VoiceSpec voice;
    // An inline instrument belongs to one track and takes its default seed from that track's
    // index.
    voice.seed = defaultSeed(index);
    parseVoiceKeys(instrument, voice);
    return voice;
}

std::string joinedStrings(const JsonReader& list) {
    list.requireArray();
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const JsonReader piece = list.element(i);
        if (!piece.node().is_string())
            piece.fail("expected a pattern string");
        // The space keeps the last token of one string apart from the first of the next: "C4" and
        // "D4" would otherwise fuse into "C4D4". As the strings become one text, a "~" at the
        // start of a string can hold the last note of the one before.
        text += piece.node().get<std::string>() + " ";
    }
    return text;
}

// "pattern" (a string, or a list of strings played in turn), or named "patterns" played in the
// order of "sequence".
std::string patternText(const JsonReader& reader) {
    // Refuses both keys together as well as neither of them.
    if (reader.has("pattern") == reader.has("patterns")) {
        reader.fail("give either \"pattern\" or \"patterns\" with \"sequence\"");
    }
    if (reader.has("pattern")) {
        const JsonReader pattern = reader.child("pattern");
        return pattern.node().is_string() ? pattern.node().get<std::string>()
                                          : joinedStrings(pattern);
    }
    const JsonReader named = reader.child("patterns");
    named.requireObject();
    // Checks every named pattern, even those the sequence never plays. The loop over the sequence
    // relies on this when it reads the entries as strings without a further test.
    for (const auto& key : named.keys()) {
        if (!named.child(key).node().is_string())
            named.child(key).fail("expected a pattern string");
    }
    const JsonReader sequence = reader.child("sequence");
    sequence.requireArray();
    std::string text;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const JsonReader name = sequence.element(i);
        // The type is tested first because get<std::string> throws the JSON library's own
        // exception on any other type.
        if (!name.node().is_string() || !named.has(name.node().get<std::string>())) {
            name.fail("expected the name of one of \"patterns\"");
        }
        text += named.node().at(name.node().get<std::string>()).get<std::string>() + " ";
    }
    return text;
}

Pattern parsePattern(const JsonReader& reader) {
    const std::string text = patternText(reader);
    // Syntax errors are found in the joined text, so they are reported at the key it came from;
    // for named patterns that is the sequence, not the single pattern.
    const JsonReader where =
        reader.has("pattern") ? reader.child("pattern") : reader.child("sequence");
    try {
        Pattern pattern(text);
        // Text that holds only blanks or bar lines ends up here, while a pattern of rests has a
        // length and passes. repeatCount divides by this length, so it must be above zero. The
        // catch below takes only invalid_argument, and a RecipeError, being a runtime_error,
        // passes through it.
        if (pattern.length() <= 0.0)
            where.fail("the pattern is empty");
        return pattern;
    } catch (const std::invalid_argument& error) {
        where.fail(error.what());
    }
}

// How many times a track's pattern plays. In a song it must fill the song exactly, so that
// every track ends on the last bar and the loop stays in time.
int repeatCount(const JsonReader& reader, double patternBeats, const Timing& timing) {
    // Without bars there is no song to fill, so any count will do and the pattern plays once by
    // default.
    if (timing.bars == 0)
        return reader.integer("repeat", 1, 1, 4096);
    const double songBeats = timing.songBeats();
    std::ostringstream lengths;
    lengths << "the pattern lasts " << patternBeats << " beats and the song " << songBeats
            << " (bars x beatsPerBar)";
    if (reader.has("repeat")) {
        const int count = reader.integer("repeat", 1, 1, 4096);
        // An explicit count is only checked against the song, never adjusted. This comparison is
        // in beats, the one further down in repeats.
        if (std::abs(count * patternBeats - songBeats) > kBeatTolerance) {
            reader.child("repeat").fail(lengths.str() + ", so " + std::to_string(count) +
                                        " repeats do not end on the song's last bar");
        }
        return count;
    }
    // A pattern of 16 steps of 0.25 beats lasts 4 beats and plays 4 times in a song of 16. One of
    // 3 beats gives 5.33 and is refused, as is one of 32 beats, which gives 0.5.
    const double count = songBeats / patternBeats;
    if (std::abs(count - std::round(count)) > kBeatTolerance) {
        reader.fail(lengths.str() + ", which it does not divide: add rests or steps");
    }
    // Rounded because a plain cast would turn 3.9999999 into 3 and drop the last repeat.
    return static_cast<int>(std::round(count));
}

Track parseTrack(const JsonReader& reader, std::size_t index, const Instruments& instruments,
                 const Timing& timing) {
    reader.allowOnly({"instrument", "step", "pattern", "patterns", "sequence", "repeat",
                      "transpose", "gate", "gain", "pan", "echo"});
    Track track;
    // The instrument comes first, since the next lines build on it: the track's gain multiplies
    // the instrument's, while its pan replaces the instrument's.
    track.voice = instrumentOf(reader, instruments, index);
    track.voice.gain *= reader.number("gain", 1.0, 0.0, 10.0);
    track.voice.pan = reader.number("pan", track.voice.pan, -1.0, 1.0);
    if (reader.has("echo"))
        track.echo = parseEcho(reader.child("echo"), timing);
    // The step is measured in beats, so 0.25 puts four steps in a beat. Gate is the share of each
    // note's length for which it is held.
    const double step = reader.number("step", 1.0, 1.0 / 64.0, 64.0);
    const double gate = reader.number("gate", 0.85, 0.01, 1.0);
    const double transpose = reader.number("transpose", 0.0, -48.0, 48.0);
    const Pattern pattern = parsePattern(reader);
    const double patternBeats = pattern.length() * step;
    const int repeats = repeatCount(reader, patternBeats, timing);
    // Relies on parseParts having refused tracks without a tempo.
    const double secondsPerBeat = timing.secondsPerBeat();
    for (int r = 0; r < repeats; ++r) {
        for (const PatternStep& s : pattern.steps()) {
            // The position is worked out anew from the repeat number and not summed up from note
            // to note, so rounding errors do not build up over a long song.
            const double beat = r * patternBeats + s.offset * step;
            // A hit has midi -1 and gets frequency 0, which leaves the voice's own pitch, so
            // transpose does not move drums. Transpose may be fractional: 0.5 raises a note by a
            // quarter tone.
            const double frequency = s.midi < 0 ? 0.0 : NoteName::frequency(s.midi + transpose);
            // At tempo 120 with steps of 0.25 beats, offset 4 in the second pass of a 4-beat
            // pattern is beat 4 + 1 = 5, so the note starts at 2.5 seconds. With gate 0.85, a
            // length of 1 step is held for 0.25 * 0.5 * 0.85 = 0.10625 seconds.
            track.notes.push_back({beat * secondsPerBeat, s.length * step * secondsPerBeat * gate,
                                   frequency, s.velocity});
        }
    }
    return track;
}

Timing parseTiming(const JsonReader& root, RecipeKind kind) {
    Timing timing;
    // The fallback of 0 lies outside the accepted range of 30 to 400, so it can only mean that no
    // tempo was given.
    timing.tempo = root.number("tempo", 0.0, 30.0, 400.0);
    timing.beatsPerBar = root.integer("beatsPerBar", 4, 1, 16);
    if (root.has("bars") && root.has("duration")) {
        root.child("duration").fail("give the length as \"duration\" or as \"bars\", not both");
    }
    // The order of these branches matters: music without bars fails even if it gives a duration,
    // and a sound may use either of the two.
    if (root.has("bars")) {
        if (timing.tempo <= 0.0)
            root.fail("\"bars\" needs a \"tempo\" (beats per minute)");
        timing.bars = root.integer("bars", 1, 1, 256);
    } else if (kind == RecipeKind::Music) {
        root.fail("music needs \"tempo\" and \"bars\", so that its loop ends on a whole bar");
    } else if (!root.has("duration")) {
        root.fail("missing \"duration\" (seconds) or \"bars\"");
    }
    return timing;
}

Instruments parseInstruments(const JsonReader& root) {
    Instruments instruments;
    if (!root.has("instruments"))
        return instruments;
    const JsonReader list = root.child("instruments");
    list.requireObject();
    // Starts well above the indices of layers and tracks, so that an instrument's default noise
    // differs from that of the first hundred parts.
    std::size_t index = 100;
    for (const auto& name : list.keys()) {
        const JsonReader instrument = list.child(name);
        instrument.allowOnly(voiceKeysAnd({}));
        VoiceSpec voice;
        voice.seed = defaultSeed(index++);
        parseVoiceKeys(instrument, voice);
        instruments.emplace(name, voice);
    }
    return instruments;
}

void parseParts(const JsonReader& root, const Timing& timing, Recipe& recipe) {
    // One index runs through layers and then tracks, so after two layers the first track has index
    // 2. Adding a layer therefore changes the default noise of tracks with inline instruments.
    std::size_t index = 0;
    if (root.has("layers")) {
        const JsonReader layers = root.child("layers");
        layers.requireArray();
        for (std::size_t i = 0; i < layers.size(); ++i) {
            recipe.tracks.push_back(parseLayer(layers.element(i), index++, recipe.duration));
        }
    }
    if (root.has("tracks")) {
        const JsonReader tracks = root.child("tracks");
        tracks.requireArray();
        // Each track turns beats into seconds, even in a sound whose length is given as a
        // duration.
        if (timing.tempo <= 0.0)
            tracks.fail("tracks need the recipe's \"tempo\"");
        const Instruments instruments = parseInstruments(root);
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            recipe.tracks.push_back(parseTrack(tracks.element(i), index++, instruments, timing));
        }
    }
    // Also catches lists that are present but empty.
    if (recipe.tracks.empty())
        root.fail("nothing to play: give \"layers\" or \"tracks\"");
}

nlohmann::json parseJson(std::string_view text, const std::string& file) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // Drop the library's "[json.exception.parse_error.101] " prefix; keep line and column.
        std::string message = error.what();
        // If the marker is not found, the message is kept whole.
        const auto bracket = message.find("] ");
        if (bracket != std::string::npos)
            message = message.substr(bracket + 2);
        // Gives callers one exception type for broken JSON and for bad values alike.
        throw RecipeError(file + ": " + message);
    }
}

}  // namespace

Recipe RecipeParser::parse(std::string_view text, const std::string& file, RecipeKind kind) {
    const nlohmann::json document = parseJson(text, file);
    const JsonReader root(document, file);
    root.allowOnly({"rate", "channels", "duration", "tempo", "beatsPerBar", "bars", "loop", "peak",
                    "instruments", "layers", "tracks", "echo"});
    const Timing timing = parseTiming(root, kind);
    Recipe recipe;
    const int rate = root.integer("rate", 44100, 22050, 44100);
    // The range check above still lets through rates in between, such as 32000.
    if (rate != 22050 && rate != 44100)
        root.child("rate").fail("expected 22050 or 44100");
    recipe.sampleRate = rate;
    // 8 bars of 4 beats at tempo 120 last 32 * 0.5 = 16 seconds. The limit of 120 seconds holds
    // for a given duration only, not for one that follows from bars.
    recipe.duration = timing.bars > 0 ? timing.songBeats() * timing.secondsPerBeat()
                                      : root.number("duration", 0.01, 120.0);
    recipe.loop = root.boolean("loop", kind == RecipeKind::Music);
    // Music loops by default, so only an explicit false gets here, and the "loop" key exists to
    // report on.
    if (kind == RecipeKind::Music && !recipe.loop)
        root.child("loop").fail("music must loop");
    recipe.channels = root.integer("channels", kind == RecipeKind::Music ? 2 : 1, 1, 2);
    recipe.peak = root.number("peak", recipe.peak, 0.05, 1.0);
    // Needs the duration set above: it bounds the start of a layer and gives its default length.
    parseParts(root, timing, recipe);
    if (root.has("echo"))
        recipe.echo = parseEcho(root.child("echo"), timing);
    return recipe;
}

RecipeKind RecipeParser::kindOf(const std::filesystem::path& path) {
    // Only the folder directly around the file counts: "music/a.json" is music, "music/b/a.json"
    // is a sound.
    return path.parent_path().filename() == "music" ? RecipeKind::Music : RecipeKind::Sound;
}

Recipe RecipeParser::parseFile(const std::filesystem::path& path) {
    // Binary mode hands the bytes to the parser as they are, without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw RecipeError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path.string(), kindOf(path));
}

}  // namespace px::synth
