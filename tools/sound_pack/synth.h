// A small offline synthesiser for the sound pack: oscillators, seeded noise, envelopes and a one-pole
// filter, mixed into a mono buffer. Everything is computed from the sound's name, so a build always
// writes the same samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sfx {

inline constexpr int kRate = 22050;

struct Buffer {
    std::vector<float> samples;
    bool loop = false;   // a seamless loop: notes that ring past the end wrap round to the start

    explicit Buffer(double seconds, bool looping = false);
    double seconds() const { return static_cast<double>(samples.size()) / kRate; }
    void add(std::size_t at, float value);
};

// Seeded white noise (xorshift), so "random" crackle is the same on every build.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float next();

private:
    std::uint32_t state_;
};

enum class Wave { Sine, Square, Saw, Triangle };

struct Tone {
    Wave wave = Wave::Sine;
    double start = 0, length = 0.2;      // seconds
    double pitch = 440, pitchEnd = 0;    // Hz; pitchEnd 0 keeps the pitch
    double gain = 0.5;
    double attack = 0.005, release = 0.1;   // seconds; the tone decays exponentially over its length
    double vibrato = 0;                  // Hz of a 6 Hz wobble
    bool decay = true;                   // exponential fall; false holds the level until the release
};

struct Hiss {
    double start = 0, length = 0.2;
    double gain = 0.5;
    double cutoff = 3000;                // Hz of the low-pass; above 0
    double cutoffEnd = 0;                // 0 keeps the cutoff
    double attack = 0.002;
    bool decay = true;
    bool highPass = false;               // keep what is above the cutoff instead
};

void addTone(Buffer& b, const Tone& t);
void addHiss(Buffer& b, const Hiss& h, Noise& noise);
// Soft clipping and a final level, so mixed layers never wrap.
void finish(Buffer& b, float peak = 0.85f);

// 16-bit mono PCM WAV.
bool writeWav(const std::string& path, const Buffer& b);

std::uint32_t seedOf(const std::string& name);
double noteHz(int semitonesFromA4);

}  // namespace sfx
