/*
 * Draws each sound into a buffer by layering tones and hiss at chosen times, with the sound's name
 * selecting the recipe. `makeEffect` runs through a chain of name tests and returns at the first
 * match, while `makeMusic` builds a four-bar loop from a small chord table. Both seed one `Noise`
 * from the name and pass it by reference to each hiss, so reordering hiss calls can change the
 * result. The small helpers only add to a buffer, and `finish` comes last, once all the layers are
 * in.
 */
#include "tools/sound_pack/sound_recipes.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace sfx {
namespace {

// Matches the piece anywhere in the name, which suits families of sounds whose names differ in a
// prefix or a number.
bool has(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }

// Lays a hiss over a lower tone that ends sooner. For the shotgun, length 0.45 and body 110 give a
// tone falling from 110 to 44 over 0.315 s, and the hiss gets 5000 and 750.
void shot(Buffer& b, Noise& n, double at, double length, double bright, double body, double gain = 1) {
    addHiss(b, {at, length, 0.9 * gain, bright, bright * 0.15}, n);
    addTone(b, {Wave::Sine, at, length * 0.7, body, body * 0.4, 0.8 * gain, 0.001, 0.02});
}

// Layers a full-length hiss, a deep falling tone and a quieter rumble that starts 0.05 s late.
// With a length of 1 the rumble runs from 0.05 to 0.85, so it ends inside the main hiss; that
// holds for lengths from 0.25 s up.
void blast(Buffer& b, Noise& n, double at, double length, double gain = 1) {
    addHiss(b, {at, length, 1.0 * gain, 2500, 120}, n);
    addTone(b, {Wave::Sine, at, length * 0.6, 90, 30, 1.0 * gain, 0.002, 0.05});
    addHiss(b, {at + 0.05, length * 0.8, 0.3 * gain, 600, 200, 0.05}, n);
}

// A very short burst with a square tone at half its gain. Both last at most 0.03 s whatever the
// pitch, so several clicks can be spaced closely without merging.
void click(Buffer& b, Noise& n, double at, double pitch, double gain = 0.6) {
    addHiss(b, {at, 0.025, gain, 5000, 0, 0.0005, true, true}, n);
    addTone(b, {Wave::Square, at, 0.03, pitch, pitch * 0.8, gain * 0.5, 0.0005, 0.01});
}

// Starts at the beginning of the buffer and places the notes `step` apart. They overlap when
// `length` is larger: with step 0.07 and length 0.2, the fourth note starts at 0.21 and ends at
// 0.41, so the buffer must be at least that long.
void arpeggio(Buffer& b, std::initializer_list<int> notes, double step, double length, Wave wave, double gain) {
    double at = 0;
    for (int note : notes) {
        addTone(b, {wave, at, length, noteHz(note), 0, gain, 0.003, 0.08});
        at += step;
    }
}

// The sine runs at half the pitch of the saw, an octave below, and shares its glide and vibrato so
// that the two stay in step. The hiss adds breath at a quarter of the gain.
void cry(Buffer& b, Noise& n, double length, double from, double to, double gain, double vibrato) {
    addTone(b, {Wave::Saw, 0, length, from, to, gain, 0.03, 0.1, vibrato, false});
    addTone(b, {Wave::Sine, 0, length, from * 0.5, to * 0.5, gain * 0.6, 0.03, 0.1, vibrato, false});
    addHiss(b, {0, length, gain * 0.25, 1200, 500, 0.03, false}, n);
}

// A loop whose ends meet: `make` draws `seconds` plus a tail, and the tail is faded over the start.
Buffer seamless(double seconds, const std::function<void(Buffer&)>& make) {
    const double fade = 0.08;
    // The extra `fade` seconds hold what would follow the end of the loop. `make` has to draw up
    // to the buffer's own `seconds()` for a steady sound to be present there.
    Buffer long_(seconds + fade);
    make(long_);
    Buffer out(seconds, true);
    const std::size_t f = static_cast<std::size_t>(fade * kRate);
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        float s = long_.samples[i];
        // At `i` = 0 the output is wholly the sample that followed the loop's last one, so jumping
        // back to the start makes no step. The weight then moves to the real start, half and half
        // midway, until the tail is gone at `f`. The second condition guards against rounding that
        // leaves the tail a sample short.
        if (i < f && out.samples.size() + i < long_.samples.size()) {
            const float t = static_cast<float>(i) / static_cast<float>(f);
            s = s * t + long_.samples[out.samples.size() + i] * (1 - t);
        }
        out.samples[i] = s;
    }
    return out;
}

}  // namespace

// The first matching test wins, so a wider test such as a `has` must not be placed ahead of a name
// it would also catch. A new branch needs its own `finish` before it returns.
Buffer makeEffect(const std::string& name) {
    Noise n(seedOf(name));
    const auto oneShot = [](double seconds) { return Buffer(seconds); };
    // Guns.
    if (name == "gun_shotgun") { Buffer b = oneShot(0.6); shot(b, n, 0, 0.45, 5000, 110); click(b, n, 0.35, 900, 0.3); finish(b); return b; }
    if (name.rfind("m16_0", 0) == 0) {
        Buffer b = oneShot(0.25);
        // The last digit varies the shot slightly: a name ending in 3 gives a brightness of 7900
        // and a body of 174. The name is expected to end in a digit.
        const int k = name.back() - '0';
        shot(b, n, 0, 0.16, 7000 + k * 300, 150 + k * 8);
        finish(b);
        return b;
    }
    if (name == "Minigun") {
        Buffer b = seamless(0.6, [&](Buffer& l) {
            // Ten shots 0.06 s apart fill the 0.6 s loop exactly, so the first shot of the next
            // pass falls where an eleventh would and the rhythm carries on.
            for (int i = 0; i < 10; ++i) shot(l, n, i * 0.06, 0.07, 6500, 140, 0.8);
            addTone(l, {Wave::Saw, 0, l.seconds(), 95, 0, 0.12, 0.001, 0.01, 0, false});
        });
        finish(b, 0.8f);
        return b;
    }
    if (name == "Minigun_loop_end") {
        Buffer b = oneShot(0.8);
        // The gaps widen as the barrel slows: the shots start at 0, 0.09, 0.22 and 0.39 s, while
        // their gain falls from 0.8 to 0.35.
        for (int i = 0; i < 4; ++i) shot(b, n, i * (0.07 + i * 0.02), 0.07, 6000, 140, 0.8 - i * 0.15);
        addTone(b, {Wave::Saw, 0, 0.7, 95, 30, 0.15});
        finish(b);
        return b;
    }
    if (name == "Flamethrower_loop") {
        Buffer b = seamless(1.0, [&](Buffer& l) {
            addHiss(l, {0, l.seconds(), 0.9, 1400, 0, 0.01, false}, n);
            addHiss(l, {0, l.seconds(), 0.3, 4000, 0, 0.01, false, true}, n);
            // Scales the finished hiss between half and full level eight times a second, so it
            // must come after both layers. Eight whole cycles fit the 1 s loop, which keeps the
            // flicker in step across the seam.
            for (std::size_t i = 0; i < l.samples.size(); ++i) {
                l.samples[i] *= static_cast<float>(0.75 + 0.25 * std::sin(2 * M_PI * 8 * static_cast<double>(i) / kRate));
            }
        });
        finish(b, 0.7f);
        return b;
    }
    if (name == "Flamethrower_end") { Buffer b = oneShot(0.5); addHiss(b, {0, 0.5, 0.9, 1600, 300}, n); finish(b, 0.6f); return b; }
    if (name == "gun_reload") { Buffer b = oneShot(0.5); click(b, n, 0.02, 1400); click(b, n, 0.3, 1000, 0.8); finish(b, 0.6f); return b; }
    if (name == "gun_reload_ak") { Buffer b = oneShot(0.6); click(b, n, 0.02, 1200); click(b, n, 0.22, 1500); click(b, n, 0.45, 900, 0.8); finish(b, 0.6f); return b; }
    if (name == "gun_bow") {
        Buffer b = oneShot(0.45);
        addTone(b, {Wave::Triangle, 0, 0.35, 240, 200, 0.7, 0.001, 0.05, 8});
        addHiss(b, {0, 0.2, 0.4, 3000, 800, 0.01, true, true}, n);
        finish(b, 0.6f);
        return b;
    }
    if (name == "switchweapon") { Buffer b = oneShot(0.25); click(b, n, 0, 1800); addHiss(b, {0.04, 0.12, 0.3, 2500, 0, 0.01, true, true}, n); finish(b, 0.5f); return b; }
    // Blasts and area effects.
    if (name == "missileHit" || name == "defense_mine" || name == "goods_exploder" || name == "goods_gas_boom") {
        Buffer b = oneShot(1.2);
        blast(b, n, 0, 1.0);
        finish(b);
        return b;
    }
    // Hiss and tone both rise here, the opposite of a blast, to suggest something moving off.
    if (name == "missileAttack") { Buffer b = oneShot(0.8); addHiss(b, {0, 0.7, 0.8, 800, 4000, 0.05}, n); addTone(b, {Wave::Saw, 0, 0.6, 120, 300, 0.3}); finish(b, 0.7f); return b; }
    if (name == "missile_turret_rotating") { Buffer b = oneShot(0.7); addTone(b, {Wave::Saw, 0, 0.6, 180, 240, 0.3, 0.02, 0.05, 10, false}); click(b, n, 0.6, 700, 0.5); finish(b, 0.5f); return b; }
    if (name == "defense_mine_didi") { Buffer b = oneShot(0.4); addTone(b, {Wave::Square, 0, 0.08, 1500, 0, 0.5}); addTone(b, {Wave::Square, 0.2, 0.08, 1500, 0, 0.5}); finish(b, 0.5f); return b; }
    if (name == "goods_molotov" || has(name, "fireDragonHit")) {
        Buffer b = oneShot(1.0);
        addHiss(b, {0, 0.08, 0.8, 8000, 0, 0.001, true, true}, n);
        addHiss(b, {0.03, 0.9, 0.8, 900, 2500, 0.08}, n);
        finish(b, 0.75f);
        return b;
    }
    if (name == "goods_ice" || has(name, "iceDragonHit")) {
        Buffer b = oneShot(0.9);
        addHiss(b, {0, 0.3, 0.7, 6000, 0, 0.001, true, true}, n);
        // The remainder scatters the notes within one octave instead of climbing: 24, 29, 34, 27,
        // 32, 25. The last starts at 0.15 s and ends at 0.55 s, well inside the buffer.
        for (int i = 0; i < 6; ++i) addTone(b, {Wave::Sine, 0.03 * i, 0.4, noteHz(24 + (i * 5) % 12), 0, 0.25, 0.001, 0.1});
        finish(b, 0.7f);
        return b;
    }
    if (name == "goods_arrow_rain") {
        Buffer b = oneShot(1.2);
        // Seven overlapping swishes, each brighter than the one before, from 2500 up to 4300. The
        // thuds below start at 0.5 s, while swishes are still sounding, and end at about 1.01 s.
        for (int i = 0; i < 7; ++i) addHiss(b, {0.12 * i, 0.18, 0.5, 2500.0 + i * 300, 800, 0.03, true, true}, n);
        for (int i = 0; i < 4; ++i) addTone(b, {Wave::Sine, 0.5 + 0.15 * i, 0.06, 220, 120, 0.5});
        finish(b, 0.7f);
        return b;
    }
    if (name == "goods_drop" || name == "bonusMonsterBox") { Buffer b = oneShot(0.4); addTone(b, {Wave::Sine, 0, 0.2, 160, 60, 0.9}); addHiss(b, {0, 0.1, 0.5, 1200}, n); finish(b, 0.7f); return b; }
    if (name == "goods_gas_cylinder") { Buffer b = oneShot(0.9); addHiss(b, {0, 0.85, 0.7, 5000, 0, 0.05, false, true}, n); finish(b, 0.5f); return b; }
    if (name == "goods_lightning") {
        Buffer b = oneShot(1.6);
        addHiss(b, {0, 0.12, 1.0, 9000, 0, 0.0005, true, true}, n);
        addHiss(b, {0.08, 1.4, 0.9, 500, 80, 0.05}, n);
        addTone(b, {Wave::Sine, 0.05, 1.0, 60, 35, 0.6});
        finish(b);
        return b;
    }
    // Coins, pick-ups, interface.
    if (name == "money" || name == "buy_bullet") { Buffer b = oneShot(0.4); addTone(b, {Wave::Triangle, 0, 0.08, noteHz(19), 0, 0.5}); addTone(b, {Wave::Triangle, 0.07, 0.25, noteHz(24), 0, 0.5}); finish(b, 0.6f); return b; }
    if (name == "getgoods" || name == "shop_unlock" || name == "wea_up") { Buffer b = oneShot(0.6); arpeggio(b, {12, 16, 19, 24}, 0.07, 0.2, Wave::Triangle, 0.45); finish(b, 0.6f); return b; }
    if (name == "wea_equip") { Buffer b = oneShot(0.3); click(b, n, 0, 900); addTone(b, {Wave::Sine, 0.02, 0.15, 200, 120, 0.6}); finish(b, 0.5f); return b; }
    if (name == "no_money" || name == "btn_error" || name == "unavailable") { Buffer b = oneShot(0.4); addTone(b, {Wave::Square, 0, 0.12, 220, 0, 0.4, 0.002, 0.02, 0, false}); addTone(b, {Wave::Square, 0.17, 0.16, 165, 0, 0.4, 0.002, 0.02, 0, false}); finish(b, 0.45f); return b; }
    if (name == "shop_option" || name == "frame_btn") { Buffer b = oneShot(0.12); addTone(b, {Wave::Sine, 0, 0.07, 900, 1300, 0.6}); finish(b, 0.45f); return b; }
    if (name == "home_button") { Buffer b = oneShot(0.15); addTone(b, {Wave::Sine, 0, 0.1, 600, 950, 0.6}); click(b, n, 0, 2000, 0.2); finish(b, 0.5f); return b; }
    if (name == "throw") { Buffer b = oneShot(0.35); addHiss(b, {0, 0.3, 0.7, 1200, 4000, 0.08, true, true}, n); finish(b, 0.5f); return b; }
    // The notes are first played in turn and then held together from 0.6 to 1.5 s. The fourth
    // single note lasts until 0.72 s, so it runs into the chord without a gap.
    if (name == "win") { Buffer b = oneShot(1.6); arpeggio(b, {3, 7, 10, 15}, 0.14, 0.3, Wave::Square, 0.3); for (int note : {3, 7, 10, 15}) addTone(b, {Wave::Triangle, 0.6, 0.9, noteHz(note), 0, 0.3, 0.01, 0.2}); finish(b, 0.7f); return b; }
    if (name == "lose") { Buffer b = oneShot(1.6); arpeggio(b, {0, -4, -7, -12}, 0.3, 0.4, Wave::Triangle, 0.45); finish(b, 0.6f); return b; }
    // Monsters.
    if (name == "monkey") { Buffer b = oneShot(0.6); for (int i = 0; i < 5; ++i) addTone(b, {Wave::Square, i * 0.1, 0.07, i % 2 ? 1100.0 : 800.0, 0, 0.35}); finish(b, 0.55f); return b; }
    // The second tone has exactly twice the pitch of the first at both ends and the same vibrato,
    // so it stays an octave above throughout.
    if (name == "wolf_howl") { Buffer b = oneShot(1.6); addTone(b, {Wave::Triangle, 0, 1.4, 380, 620, 0.6, 0.15, 0.15, 6, false}); addTone(b, {Wave::Sine, 0, 1.4, 760, 1240, 0.15, 0.15, 0.15, 6, false}); finish(b, 0.6f); return b; }
    if (name == "die_wolf") { Buffer b = oneShot(0.5); addTone(b, {Wave::Triangle, 0, 0.4, 900, 350, 0.6, 0.005, 0.05, 15}); finish(b, 0.6f); return b; }
    if (name == "die_spider") { Buffer b = oneShot(0.5); addHiss(b, {0, 0.25, 0.7, 1800, 400}, n); addTone(b, {Wave::Square, 0, 0.3, 1800, 700, 0.25}); finish(b, 0.55f); return b; }
    if (name == "iceDragonAttack" || name == "fireDragonAttack") {
        Buffer b = oneShot(1.1);
        cry(b, n, 0.9, name[0] == 'i' ? 260 : 200, name[0] == 'i' ? 180 : 120, 0.6, 12);
        // Only two names reach this branch, so the first letter is enough to tell ice from fire.
        // The values are written as doubles because a brace list does not accept a non-constant
        // int for a floating-point field.
        addHiss(b, {0.2, 0.8, 0.5, name[0] == 'i' ? 5000.0 : 1500.0, 0, 0.1, true, name[0] == 'i'}, n);
        finish(b, 0.75f);
        return b;
    }
    if (name == "die_rock" || name == "die_rockboss" || name == "beforerock") {
        const bool big = name != "die_rock";
        Buffer b = oneShot(big ? 1.8 : 0.9);
        addHiss(b, {0, big ? 1.6 : 0.8, 1.0, 500, 150, name == "beforerock" ? 0.6 : 0.005}, n);
        // Six thumps of falling pitch, 110 down to 70, the last ending at 0.62 s. That fits the
        // short buffer as well as the long one.
        for (int i = 0; i < 6; ++i) addTone(b, {Wave::Sine, 0.1 * i, 0.12, 110.0 - i * 8, 50, 0.5});
        finish(b, big ? 0.9f : 0.75f);
        return b;
    }
    if (name == "die_zombie" || name == "die_zombieboss" || name == "die_landmonster" || name == "die_dryad") {
        const bool boss = name == "die_zombieboss";
        // Pitch sets the creatures apart: the boss is lowest at 110 and the dryad highest at 320.
        // The cry then falls to 45 percent of its start, for the boss to 49.5.
        const double from = name == "die_dryad" ? 320 : name == "die_landmonster" ? 240 : boss ? 110 : 170;
        Buffer b = oneShot(boss ? 1.6 : 0.9);
        cry(b, n, boss ? 1.4 : 0.7, from, from * 0.45, 0.6, boss ? 5 : 9);
        if (name == "die_dryad") addHiss(b, {0.1, 0.6, 0.4, 3000, 0, 0.05, true, true}, n);
        finish(b, boss ? 0.9f : 0.7f);
        return b;
    }
    if (has(name, "fire_hit")) { Buffer b = oneShot(0.45); addHiss(b, {0, 0.4, 0.6, 3500.0 + (name.back() - '0') * 800, 0, 0.005, true, true}, n); finish(b, 0.5f); return b; }
    if (has(name, "monster_hit")) {
        Buffer b = oneShot(0.3);
        // The final digit picks the variant and is expected to be there: 2 gives a hiss from 2500
        // and a thump from 180.
        const int k = name.back() - '0';
        addHiss(b, {0, 0.12, 0.8, 1500.0 + k * 500, 400}, n);
        addTone(b, {Wave::Sine, 0, 0.15, 130.0 + k * 25, 60, 0.8});
        finish(b, 0.6f);
        return b;
    }
    // Anything else the catalogue gains later: a soft blip, so it is heard.
    Buffer b = oneShot(0.2);
    // The pitch comes from the name and stays below 1100, so different unknown names can be told
    // apart while each keeps its own sound.
    addTone(b, {Wave::Triangle, 0, 0.15, 500.0 + seedOf(name) % 600, 0, 0.5});
    finish(b, 0.5f);
    return b;
}

// Every note is timed to end within its own bar, so nothing in the last bar reaches past the 16
// beats of the loop.
Buffer makeMusic(const std::string& name) {
    struct Track {
        int bpm;
        int chords[4];   // roots, semitones from A4
        bool minor[4];
        bool drums;
        Wave lead;
    };
    // Any name other than the first two gets the third track, which is slower and has no full drum
    // part.
    const Track track = name == "gamebgm"   ? Track{140, {-12, -16, -9, -14}, {true, false, false, false}, true, Wave::Square}
                        : name == "shop_bg" ? Track{120, {-16, -14, -17, -12}, {false, false, true, true}, true, Wave::Triangle}
                                            : Track{100, {-9, -12, -16, -14}, {false, true, false, false}, false, Wave::Triangle};
    const double beat = 60.0 / track.bpm;
    // Four bars of four beats. At 120 beats a minute a beat is 0.5 s and the loop is 8 s long; at
    // 100 it is 9.6 s.
    Buffer b(16 * beat, true);
    Noise n(seedOf(name));
    for (int bar = 0; bar < 4; ++bar) {
        const int root = track.chords[bar];
        // A minor chord has its third 3 semitones above the root, a major one 4. With the fifth at
        // 7, a minor chord on -12 is made of -12, -9 and -5.
        const int third = track.minor[bar] ? 3 : 4;
        const double at = bar * 4 * beat;
        // Bass an octave below the root on the first and third beats, each lasting 1.6 beats so
        // that a short gap remains before the next.
        for (int step : {0, 2}) addTone(b, {Wave::Triangle, at + step * beat, beat * 1.6, noteHz(root - 12), 0, 0.5, 0.005, 0.1});
        for (int interval : {0, third, 7}) {
            addTone(b, {Wave::Sine, at, 4 * beat, noteHz(root + interval), 0, 0.12, 0.2, 0.3, 0, false});
        }
        // Offsets for eight half-beat notes that climb to the octave and come back. They are
        // played an octave above the chord, so a minor chord on -12 starts with 0, 3, 7 and 12.
        const int arp[8] = {0, third, 7, 12, 7, third, 12, 7};
        for (int e = 0; e < 8; ++e) {
            addTone(b, {track.lead, at + e * beat / 2, beat * 0.4, noteHz(root + 12 + arp[e]), 0, 0.12, 0.004, 0.06});
        }
        for (int k = 0; k < 4; ++k) {
            const double t = at + k * beat;
            // With drums the kick falls on every beat; without them it falls only on the first and
            // third, at half the gain, as a quiet pulse.
            if (track.drums || k % 2 == 0) addTone(b, {Wave::Sine, t, 0.16, 130, 45, track.drums ? 0.7 : 0.35, 0.001, 0.03});
            // The backbeat, on the second and fourth beats.
            if (track.drums && k % 2 == 1) addHiss(b, {t, 0.14, 0.35, 2500, 0, 0.001, true, true}, n);
            if (track.drums) {
                // The hiss between beats is a little louder than the one on the beat, 0.15 against
                // 0.12.
                addHiss(b, {t + beat / 2, 0.04, 0.15, 7000, 0, 0.001, true, true}, n);
                addHiss(b, {t, 0.04, 0.12, 7000, 0, 0.001, true, true}, n);
            }
        }
    }
    finish(b, 0.6f);
    return b;
}

}  // namespace sfx
