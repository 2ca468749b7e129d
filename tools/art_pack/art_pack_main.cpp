// vk_art_pack ASSETS_DIR OUT_DIR: draws every picture the game's descriptions name into OUT_DIR, as PNG
// files at the names the game uses (a ".jpg" name holds PNG bytes; the picture loader reads either).
// The same inputs give the same bytes. Exit 1 when a picture cannot be written.
#include <cairo.h>

#include <cstdio>
#include <filesystem>

#include "tools/art_pack/draw.h"
#include "tools/art_pack/picture_jobs.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[2];
    const art::PackInputs inputs = art::readPackInputs(argv[1]);
    for (const std::string& problem : inputs.problems) std::fprintf(stderr, "vk_art_pack: %s\n", problem.c_str());
    int failures = 0;
    for (const art::PictureJob& job : inputs.pictures) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height);
        cairo_t* cr = cairo_create(surface);
        art::drawPicture(cr, job, inputs.bosses);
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
    std::printf("vk_art_pack: %zu pictures in %s\n", inputs.pictures.size(), out.c_str());
    return failures ? 1 : 0;
}
