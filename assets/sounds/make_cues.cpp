// Writes the program's seven sound cues as WAV files into one folder:
//
//     make_cues <output-folder>
//
// Every cue is built from sine partials and a fixed-seed noise source, so the
// same build writes byte-identical files on every run. Files are 44.1 kHz,
// 16-bit PCM mono with only a "fmt " and a "data" chunk, which is what
// QSoundEffect plays everywhere.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kPeak = 0.7;  // about -3 dBFS
constexpr double kHighestPartial = 10000.0;  // keeps timbres warm and free of aliasing
// The player lets go of its stream as soon as it has handed over the last sample, and the
// sound server drops what it still holds, about a tenth of a second: what it drops is silence.
constexpr double kTrailingSilence = 0.25;

using Sound = std::vector<double>;

std::size_t sampleCount(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

double hzOf(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

double smoothStep(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// ---------------------------------------------------------------- noise

// xorshift32: tiny, and the same sequence on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 1u) {}

    double next()  // uniform in [-1, 1)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// ---------------------------------------------------------------- filters

// Two-pole filter after the usual audio-EQ cookbook formulas.
class Biquad {
public:
    static Biquad lowPass(double hz, double q)
    {
        const double w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
        return {(1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha};
    }

    static Biquad bandPass(double hz, double q)  // unity gain at the centre
    {
        const double w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
        return {alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha};
    }

    double process(double x)
    {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0)
    {
    }

    double b0_, b1_, b2_, a1_, a2_;
    double z1_ = 0.0, z2_ = 0.0;
};

// Gain at `hz` of a resonant two-pole low-pass: how a harmonic voice is coloured
// without running a filter, so the colour can move freely with time.
double lowPassGain(double hz, double cutoff, double q)
{
    const double r = hz / cutoff;
    return 1.0 / std::sqrt((1.0 - r * r) * (1.0 - r * r) + (r / q) * (r / q));
}

// A formant: gain 1 at `centre`, half at `width` / 2 either side.
double formantGain(double hz, double centre, double width)
{
    const double x = (hz - centre) / (width / 2.0);
    return 1.0 / (1.0 + x * x);
}

// ---------------------------------------------------------------- envelopes

// Blown notes: smooth rise over `attack`, hold, smooth fall over the last `release`.
double blownLevel(double t, double attack, double length, double release)
{
    return smoothStep(t / attack) * smoothStep((length - t) / release);
}

// ---------------------------------------------------------------- voices

struct Partial {
    double ratio;  // of the fundamental
    double gain;
    double decay;  // seconds for the partial to fall to 1/e
};

// A struck bar or bell: independent sine partials, each dying away at its own
// rate. The note lasts until its longest partial has fallen by 60 dB, so it
// never ends in a click; the cue decides how much of the tail it keeps.
Sound strike(double hz, const std::vector<Partial>& partials)
{
    double longest = 0.0;
    for (const Partial& p : partials)
        longest = std::max(longest, p.decay);
    Sound out(sampleCount(6.9 * longest), 0.0);
    const double attack = 0.002;  // a mallet, not a click
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        if (f >= 0.4 * kRate)  // nothing near Nyquist
            continue;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            out[i] += p.gain * smoothStep(t / attack) * std::exp(-t / p.decay) * std::sin(kTwoPi * f * t);
        }
    }
    return out;
}

using Curve = std::function<double(double t)>;
using Colour = std::function<double(double t, double hz)>;

// A sustained voice of whole-number harmonics (a sawtooth shaped by `colour`)
// whose pitch and loudness follow their curves: brass, mutes and the elephant.
Sound blow(double seconds, const Curve& pitch, const Curve& level, const Colour& colour)
{
    Sound out(sampleCount(seconds), 0.0);
    double phase = 0.0;  // in cycles, so bends and vibrato stay continuous
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = pitch(t);
        double sum = 0.0;
        for (int k = 1; k * hz < kHighestPartial; ++k) {
            const double f = k * hz;
            // Fade harmonics in near the ceiling so a bend never switches one on abruptly.
            const double taper = std::clamp((kHighestPartial - f) / 2000.0, 0.0, 1.0);
            sum += colour(t, f) * taper / k * std::sin(kTwoPi * k * phase);
        }
        out[i] = level(t) * sum;
        phase += hz / kRate;
        phase -= std::floor(phase);
    }
    return out;
}

// Marimba: the bar's overtones sit near 4 and 10 times the fundamental and die
// much faster than it does; low bars ring longer.
Sound marimba(double note)
{
    const double hz = hzOf(note);
    const double ring = 0.55 * std::sqrt(262.0 / hz);
    return strike(hz, {{1.0, 1.0, ring}, {3.99, 0.28, ring * 0.18}, {9.9, 0.07, ring * 0.06}});
}

// Small bell: inharmonic partials plus a slightly detuned twin of the
// fundamental, whose slow beat gives the shimmer.
Sound bell(double note, double ring)
{
    return strike(hzOf(note),
                  {{1.0, 1.0, 1.0 * ring},
                   {1.0025, 0.35, 0.9 * ring},
                   {2.0, 0.25, 0.5 * ring},
                   {2.76, 0.22, 0.3 * ring},
                   {5.40, 0.08, 0.14 * ring},
                   {8.93, 0.03, 0.07 * ring}});
}

// Soft brass: slow attack, a small scoop up into pitch, late gentle vibrato,
// and a tone that brightens as it gets louder.
Sound brass(double note, double seconds, double attack, double vibrato)
{
    const double hz = hzOf(note);
    const double release = std::min(0.08, seconds / 3.0);
    auto level = [=](double t) { return blownLevel(t, attack, seconds, release); };
    auto pitch = [=](double t) {
        const double scoop = 1.0 - 0.012 * std::exp(-t / 0.03);
        const double wobble = vibrato * smoothStep((t - 0.15) / 0.3) * std::sin(kTwoPi * 5.5 * t);
        return hz * scoop * (1.0 + wobble);
    };
    auto colour = [=](double t, double f) { return lowPassGain(f, 450.0 + 1400.0 * level(t), 0.8); };
    return blow(seconds, pitch, level, colour);
}

// Muted brass with a wah: the mute's resonance opens and closes again on each
// note, a round and friendly "wah".
Sound wahBrass(double note, double seconds, double droop)
{
    const double hz = hzOf(note);
    auto level = [=](double t) { return blownLevel(t, 0.05, seconds, 0.12); };
    auto pitch = [=](double t) {
        const double fall = 1.0 - droop * smoothStep((t - seconds * 0.4) / (seconds * 0.6));
        const double wobble = 0.006 * smoothStep((t - 0.12) / 0.2) * std::sin(kTwoPi * 5.0 * t);
        return hz * fall * (1.0 + wobble);
    };
    auto colour = [=](double t, double f) {
        const double x = t / seconds;
        const double open = smoothStep(x / 0.35) * (1.0 - 0.6 * smoothStep((x - 0.35) / 0.65));
        return lowPassGain(f, 320.0 + 1100.0 * open, 2.5);
    };
    return blow(seconds, pitch, level, colour);
}

// Drum: a sine membrane whose pitch drops as the skin relaxes, a faster second
// mode, and a burst of filtered noise for the stick. Rings down by 60 dB.
Sound drum(double hzStart, double hzEnd, double decay, Noise& noise)
{
    Sound out(sampleCount(6.9 * decay), 0.0);
    Biquad stick = Biquad::lowPass(2500.0, 0.7);
    double phase = 0.0;
    double phase2 = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = hzEnd + (hzStart - hzEnd) * std::exp(-t / 0.035);
        const double body = std::exp(-t / decay) * std::sin(kTwoPi * phase);
        const double ring = 0.25 * std::exp(-t / (decay * 0.35)) * std::sin(kTwoPi * phase2);
        const double hit = 0.9 * std::exp(-t / 0.015) * stick.process(noise.next());
        out[i] = smoothStep(t / 0.001) * (body + ring + hit);
        phase = std::fmod(phase + hz / kRate, 1.0);
        phase2 = std::fmod(phase2 + 1.59 * hz / kRate, 1.0);
    }
    return out;
}

// ---------------------------------------------------------------- assembly

void mix(Sound& into, const Sound& part, double at, double gain)
{
    const std::size_t start = sampleCount(at);
    if (into.size() < start + part.size())
        into.resize(start + part.size(), 0.0);
    for (std::size_t i = 0; i < part.size(); ++i)
        into[start + i] += gain * part[i];
}

// Cuts the cue to its length, brings its peak to kPeak and fades both ends so
// neither starts nor stops with a click; ringing cues fade out more slowly. The
// trailing silence follows.
Sound finish(Sound s, double seconds, double fadeOutSeconds = 0.04)
{
    s.resize(sampleCount(seconds), 0.0);
    double peak = 0.0;
    for (double x : s)
        peak = std::max(peak, std::abs(x));
    if (peak > 0.0)
        for (double& x : s)
            x *= kPeak / peak;
    const std::size_t fadeIn = sampleCount(0.003);
    const std::size_t fadeOut = sampleCount(fadeOutSeconds);
    for (std::size_t i = 0; i < fadeIn && i < s.size(); ++i)
        s[i] *= smoothStep(static_cast<double>(i) / fadeIn);
    for (std::size_t i = 0; i < fadeOut && i < s.size(); ++i)
        s[s.size() - 1 - i] *= smoothStep(static_cast<double>(i) / fadeOut);
    s.resize(s.size() + sampleCount(kTrailingSilence), 0.0);
    return s;
}

// ---------------------------------------------------------------- the cues

// Cheerful opening: a rising marimba tune over I-IV-V-I, ending on a bell chord.
Sound comienzo()
{
    Sound s;
    const double beat = 0.16;
    const double tune[][2] = {{0, 67}, {1, 72}, {2, 76}, {3, 79},  // G C E G
                              {4, 77}, {5, 81}, {6, 84},           // F A C
                              {8, 83}, {9, 86}};                   // B D
    for (const auto& [when, note] : tune)
        mix(s, marimba(note), when * beat, 0.8);
    const double bass[][2] = {{0, 48}, {4, 53}, {8, 55}};  // C F G
    for (const auto& [when, note] : bass)
        mix(s, marimba(note), when * beat, 0.45);
    const double end = 11 * beat;
    for (const auto& [note, gain] : {std::pair{88.0, 0.8}, {84.0, 0.6}, {60.0, 0.35}, {48.0, 0.5}})
        mix(s, marimba(note), end, gain);
    for (double note : {84.0, 88.0, 91.0})
        mix(s, bell(note, 1.0), end + 0.02, 0.25);
    return finish(s, 3.2, 0.4);
}

// Goodbye: three soft bells stepping down to rest over a low marimba. It is over well
// before the program ends, 600 ms after "Sí", so the child hears all of it.
Sound adios()
{
    Sound s;
    mix(s, bell(79, 0.14), 0.00, 0.8);  // G5
    mix(s, bell(76, 0.14), 0.10, 0.8);  // E5
    mix(s, bell(72, 0.18), 0.20, 0.75);  // C5
    mix(s, marimba(48), 0.20, 0.4);
    return finish(s, 0.40, 0.15);
}

// Drum: boom, tom-tom, boom, a quick growing roll and a last big boom.
Sound tambores()
{
    Noise noise(0x7A4B0121u);
    Sound s;
    auto boom = [&](double at, double gain) { mix(s, drum(150.0, 75.0, 0.25, noise), at, gain); };
    auto tom = [&](double at, double gain) { mix(s, drum(240.0, 160.0, 0.13, noise), at, gain); };
    boom(0.00, 1.0);
    tom(0.30, 0.7);
    tom(0.45, 0.7);
    boom(0.60, 0.9);
    for (int i = 0; i < 5; ++i)
        tom(0.85 + 0.08 * i, 0.35 + 0.1 * i);
    boom(1.28, 1.1);
    tom(1.28, 0.6);
    return finish(s, 1.8, 0.15);
}

// Elephant: a nasal, brassy trumpet that blasts up, wavers, and sags away,
// with a growl, a rasp in the pitch and breath in the trunk.
Sound elefante()
{
    const double length = 1.7;
    Noise jitterSource(0x00E1EFA7u);
    Biquad jitterSmooth = Biquad::lowPass(30.0, 0.7);
    Sound rasp(sampleCount(length));
    for (double& r : rasp)
        r = jitterSmooth.process(jitterSource.next());

    auto loudness = [=](double t) { return blownLevel(t, 0.07, length, 0.25) * (0.85 + 0.15 * smoothStep(t / 0.6)); };
    auto level = [=](double t) { return loudness(t) * (1.0 + 0.15 * std::sin(kTwoPi * 31.0 * t)); };
    auto pitch = [&rasp, length](double t) {
        const double rise = smoothStep(t / 0.22);
        const double drift = smoothStep((t - 0.2) / 0.8);
        const double fall = smoothStep((t - 1.15) / (length - 1.15));
        const double hz = 260.0 + 330.0 * rise + 40.0 * drift - 250.0 * fall;
        const double vibrato = 0.04 * smoothStep((t - 0.25) / 0.3) * std::sin(kTwoPi * 7.5 * t);
        const std::size_t i = std::min(sampleCount(t), rasp.size() - 1);
        return hz * (1.0 + vibrato + 0.6 * rasp[i]);
    };
    auto colour = [=](double t, double f) {
        // Nasal: thin bottom, strong resonances high up, brighter as it blares.
        const double blare = loudness(t);
        return 0.25 * lowPassGain(f, 700.0, 0.7) + formantGain(f, 1250.0, 600.0) +
               blare * (0.9 * formantGain(f, 2700.0, 1000.0) + 0.3 * formantGain(f, 4200.0, 1200.0));
    };
    Sound s = blow(length, pitch, level, colour);

    Noise breathSource(0x0B4EA7E5u);
    Biquad breathFilter = Biquad::bandPass(2200.0, 0.8);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] += 0.12 * loudness(t) * breathFilter.process(breathSource.next());
    }
    return finish(s, 1.8);
}

// Right answer: a quick rising major arpeggio on bright bells.
Sound okay()
{
    Sound s;
    const double notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i)
        mix(s, bell(notes[i], 0.5), 0.07 * i, 0.6 + 0.13 * i);
    mix(s, marimba(72), 0.0, 0.4);
    mix(s, marimba(84), 0.21, 0.4);
    return finish(s, 1.0, 0.3);
}

// Try again: three soft muted-brass "wah"s stepping gently down.
Sound wah()
{
    Sound s;
    mix(s, wahBrass(67, 0.30, 0.0), 0.00, 1.0);   // G4
    mix(s, wahBrass(65, 0.30, 0.0), 0.32, 1.0);   // F4
    mix(s, wahBrass(64, 0.52, 0.02), 0.64, 1.0);  // E4, sagging a little
    return finish(s, 1.22);
}

// Task done: "ta-ta-ta-taaa" on soft brass, the last note a chord with bells.
Sound fx90()
{
    Sound s;
    for (int i = 0; i < 3; ++i)
        mix(s, brass(67, 0.11, 0.02, 0.0), 0.14 * i, 0.8);  // G4 G4 G4
    const double end = 0.42;
    mix(s, brass(72, 1.1, 0.04, 0.008), end, 1.0);  // C5 over C E G
    mix(s, brass(67, 1.1, 0.06, 0.0), end, 0.55);
    mix(s, brass(64, 1.1, 0.06, 0.0), end, 0.5);
    mix(s, brass(48, 1.1, 0.08, 0.0), end, 0.45);
    for (double note : {84.0, 88.0, 91.0})
        mix(s, bell(note, 0.6), end, 0.18);
    return finish(s, 1.8, 0.2);
}

// ---------------------------------------------------------------- WAV

void put16(std::vector<unsigned char>& b, std::uint16_t v)
{
    b.push_back(static_cast<unsigned char>(v & 0xFFu));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

void put32(std::vector<unsigned char>& b, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        b.push_back(static_cast<unsigned char>((v >> shift) & 0xFFu));
}

void putTag(std::vector<unsigned char>& b, const char (&tag)[5])
{
    b.insert(b.end(), tag, tag + 4);
}

// Plain PCM WAV, little-endian written byte by byte whatever the host.
std::vector<unsigned char> wavBytes(const Sound& s)
{
    const std::uint32_t dataSize = static_cast<std::uint32_t>(s.size() * 2);  // always even
    std::vector<unsigned char> b;
    b.reserve(44 + dataSize);
    putTag(b, "RIFF");
    put32(b, 36 + dataSize);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);          // PCM
    put16(b, 1);          // mono
    put32(b, kRate);
    put32(b, kRate * 2);  // bytes per second
    put16(b, 2);          // bytes per frame
    put16(b, 16);         // bits per sample
    putTag(b, "data");
    put32(b, dataSize);
    for (double x : s) {
        const long v = std::clamp(std::lround(x * 32767.0), -32767L, 32767L);
        put16(b, static_cast<std::uint16_t>(v));
    }
    return b;
}

bool writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_cues <output-folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];

    struct Cue {
        const char* file;
        Sound (*make)();
    };
    const Cue cues[] = {
        {"comienzo.wav", comienzo}, {"adios.wav", adios}, {"tambores.wav", tambores},
        {"elefante.wav", elefante}, {"OKAY!.wav", okay},  {"wah.wav", wah},
        {"fx 90.wav", fx90},
    };
    for (const Cue& cue : cues) {
        const std::filesystem::path path = folder / cue.file;
        if (!writeFile(path, wavBytes(cue.make()))) {
            std::cerr << "make_cues: cannot write " << path.string() << "\n";
            return 1;
        }
    }
    return 0;
}
