// vk_art_pack ASSETS_DIR OUT_DIR: draws every picture the game's descriptions name into OUT_DIR, as PNG
// files at the names the game uses (a ".jpg" name holds PNG bytes; the picture loader reads either).
// The same inputs give the same bytes. Exit 1 when a picture cannot be written. The bone pictures of an
// armature without a look (tools/art_pack/looks.h) are left out and named, so the game counts them as the
// placeholders they are.
// It also writes OUT_DIR/words.tsv, the words drawn into each picture (or frame of an atlas), so a tool
// that checks screens knows what a picture says: "picture TAB x,y,w,h of the frame or empty TAB words",
// several texts of one picture joined by " | ".
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/art_pack/draw.h"
#include "tools/art_pack/looks.h"
#include "tools/art_pack/picture_jobs.h"
#include "tools/art_pack/style.h"

namespace {

// One line of the words index, or nothing when no words were drawn.
void noteWords(std::ofstream& index, const std::string& path, const std::string& frame) {
    const std::vector<std::string> words = art::takeWordsDrawn();
    if (words.empty()) return;
    index << path << '\t' << frame << '\t';
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string text = words[i];
        for (char& c : text) {
            if (c == '\n' || c == '\t') c = ' ';
        }
        index << (i ? " | " : "") << text;
    }
    index << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[2];
    const art::PackInputs inputs = art::readPackInputs(argv[1]);
    for (const std::string& problem : inputs.problems) std::fprintf(stderr, "vk_art_pack: %s\n", problem.c_str());
    int failures = 0;
    std::error_code made;
    std::filesystem::create_directories(out, made);
    std::ofstream index(out / "words.tsv");
    // A bone picture of an armature without a look is left out: the game then shows its labelled
    // placeholder and counts it, instead of a box drawn here passing for a picture.
    std::map<std::string, int> withoutLook;
    for (const art::PictureJob& job : inputs.pictures) {
        if (!job.bone.empty() && !art::hasLook(job.armature)) {
            ++withoutLook[job.armature];
            std::error_code gone;
            std::filesystem::remove(out / job.path, gone);
            continue;
        }
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height);
        cairo_t* cr = cairo_create(surface);
        if (job.frames.empty()) {
            art::drawPicture(cr, job, inputs.bosses);
            noteWords(index, job.path, "");
        }
        for (const art::FrameJob& frame : job.frames) {
            art::drawFrame(cr, frame);
            noteWords(index, job.path, std::to_string(frame.x) + "," + std::to_string(frame.y) + "," +
                                           std::to_string(frame.w) + "," + std::to_string(frame.h));
        }
        cairo_destroy(cr);
        const std::filesystem::path file = out / job.path;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "vk_art_pack: cannot write %s\n", file.c_str());
            ++failures;
        }
        cairo_surface_destroy(surface);
    }
    if (!index) {
        std::fprintf(stderr, "vk_art_pack: cannot write %s\n", (out / "words.tsv").c_str());
        ++failures;
    }
    int leftOut = 0;
    for (const auto& [armature, bones] : withoutLook) {
        std::printf("vk_art_pack: armature \"%s\" has no look: its %d bone picture%s left to the game's "
                    "placeholders\n", armature.c_str(), bones, bones == 1 ? " is" : "s are");
        leftOut += bones;
    }
    std::printf("vk_art_pack: %zu pictures in %s, %d placeholder%s left out\n", inputs.pictures.size() - static_cast<std::size_t>(leftOut),
                out.c_str(), leftOut, leftOut == 1 ? "" : "s");
    return failures ? 1 : 0;
}
