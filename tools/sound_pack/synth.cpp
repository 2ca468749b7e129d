/*
 * Sounds are built up by summing: addTone and addHiss each mix one layer into a Buffer through
 * Buffer::add, so overlapping layers may pass 1.0 on the way. finish then brings the whole mix
 * back into range, so it belongs after the last layer and before writeWav. A Noise keeps its state
 * between addHiss calls, so the order of hiss layers sharing one generator affects the samples.
 */
#include "tools/sound_pack/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sfx {

// Holds at least one sample even for zero seconds, so the modulo in add never divides by zero.
Buffer::Buffer(double seconds, bool looping)
    : samples(static_cast<std::size_t>(std::max(1.0, std::round(seconds * kRate))), 0.0f), loop(looping) {}

void Buffer::add(std::size_t at, float value) {
    if (at >= samples.size()) {
        if (!loop) return;
        at %= samples.size();
    }
    samples[at] += value;
}

// Xorshift never turns a nonzero state into zero, and the constructor replaces a zero seed, so the
// sequence can't get stuck.
float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ % 20001) / 10000.0f - 1.0f;
}

namespace {

// With decay the level has fallen to exp(-4), about 0.018, at `length`, and the release fades
// linearly from there; without it the release starts from full level.
double envelope(double t, double length, double attack, double release, bool decay) {
    if (t < 0 || t > length + release) return 0;
    double level = attack > 0 && t < attack ? t / attack : 1.0;
    if (decay) level *= std::exp(-4.0 * std::min(t, length) / std::max(length, 1e-3));
    if (t > length) level *= 1.0 - (t - length) / std::max(release, 1e-4);
    return level;
}

// `phase` counts cycles, not radians, so only its fraction matters.
double waveAt(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2 * M_PI * p);
        case Wave::Square: return p < 0.5 ? 0.7 : -0.7;
        case Wave::Saw: return 2 * p - 1;
        case Wave::Triangle: return 4 * std::fabs(p - 0.5) - 1;
    }
    return 0;
}

}  // namespace

void addTone(Buffer& b, const Tone& t) {
    const std::size_t first = static_cast<std::size_t>(std::max(0.0, t.start) * kRate);
    const std::size_t count = static_cast<std::size_t>((t.length + t.release) * kRate);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double along = std::min(1.0, time / std::max(t.length, 1e-3));
        // The glide is even in musical intervals: 440 to 110 Hz passes 220 halfway. `along` stops
        // at 1, so the release holds pitchEnd.
        double hz = t.pitchEnd > 0 ? t.pitch * std::pow(t.pitchEnd / t.pitch, along) : t.pitch;
        if (t.vibrato > 0) hz += t.vibrato * std::sin(2 * M_PI * 6 * time);
        // Summing the phase step by step keeps the wave continuous while hz changes; hz * time
        // would jump.
        phase += hz / kRate;
        b.add(first + i, static_cast<float>(t.gain * envelope(time, t.length, t.attack, t.release, t.decay) *
                                            waveAt(t.wave, phase)));
    }
}

void addHiss(Buffer& b, const Hiss& h, Noise& noise) {
    const std::size_t first = static_cast<std::size_t>(std::max(0.0, h.start) * kRate);
    const std::size_t count = static_cast<std::size_t>(h.length * kRate);
    double low = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double along = time / std::max(h.length, 1e-3);
        const double cutoff = h.cutoffEnd > 0 ? h.cutoff * std::pow(h.cutoffEnd / h.cutoff, along) : h.cutoff;
        // Smoothing factor of the one-pole low-pass: 3000 Hz gives about 0.57, and a lower cutoff
        // makes `low` follow the noise more slowly.
        const double k = 1 - std::exp(-2 * M_PI * cutoff / kRate);
        const double white = noise.next();
        low += k * (white - low);
        const double sample = h.highPass ? white - low : low * 1.6;
        b.add(first + i, static_cast<float>(h.gain * envelope(time, h.length, h.attack, 0.01, h.decay) * sample));
    }
}

void finish(Buffer& b, float peak) {
    float loudest = 0;
    for (float& s : b.samples) {
        s = std::tanh(s);
        loudest = std::max(loudest, std::fabs(s));
    }
    // A silent buffer has no peak to scale by, and dividing by it would fail.
    if (loudest <= 0) return;
    const float scale = peak / loudest;
    for (float& s : b.samples) s *= scale;
    // A short fade at both ends of a one-shot, so it starts and stops without a click.
    if (b.loop) return;
    // Half the size at most, so the two fades don't overlap in a very short sound.
    const std::size_t fade = std::min<std::size_t>(64, b.samples.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(fade);
        b.samples[i] *= f;
        b.samples[b.samples.size() - 1 - i] *= f;
    }
}

bool writeWav(const std::string& path, const Buffer& b) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // Bytes go out lowest first, as WAV requires, whatever the host's byte order.
    const auto u32 = [file](std::uint32_t v) {
        const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                        static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(bytes, 1, 4, file);
    };
    const auto u16 = [file](std::uint16_t v) {
        const unsigned char bytes[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(bytes, 1, 2, file);
    };
    const auto dataBytes = static_cast<std::uint32_t>(b.samples.size() * 2);
    std::fwrite("RIFF", 1, 4, file);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, file);
    u32(16);
    u16(1);   // PCM
    u16(1);   // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, file);
    u32(dataBytes);
    for (float s : b.samples) {
        // Clamping first keeps the value within 16 bits, so the cast can't wrap a loud sample to
        // the opposite sign.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return std::fclose(file) == 0;
}

// 32-bit FNV-1a; reading unsigned bytes gives the same seed whether or not plain char is signed.
std::uint32_t seedOf(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Equal temperament: 12 gives 880 Hz, -12 gives 220 Hz.
double noteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

}  // namespace sfx
