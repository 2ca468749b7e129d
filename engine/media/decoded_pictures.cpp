#include "engine/media/decoded_pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>
#include <unordered_map>

#include "engine/base/asset_source.h"

namespace engine::DecodedPictures {
namespace {

namespace fs = std::filesystem;

struct Kept {
    SDL_Surface* surface = nullptr;   // while decoding; then the pixels move to the arena
    const void* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    std::uintmax_t bytes = 0;
    timespec written{};
};

// Filled once, before any lookup, and only read afterwards; the pictures live as long as the process.
std::unordered_map<std::string, Kept>& kept() {
    static std::unordered_map<std::string, Kept> pictures;
    return pictures;
}

bool sameFile(const std::string& path, const Kept& picture) {
    struct stat now {};
    return ::stat(path.c_str(), &now) == 0 && static_cast<std::uintmax_t>(now.st_size) == picture.bytes &&
           now.st_mtim.tv_sec == picture.written.tv_sec && now.st_mtim.tv_nsec == picture.written.tv_nsec;
}

SDL_Surface* decodeFile(const std::string& fullPath) {
    const std::optional<std::string> bytes = assets().read(fullPath);
    if (!bytes) {
        SDL_SetError("the file cannot be read");
        return nullptr;
    }
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(decoded);
        decoded = rgba;
    }
    return decoded;
}

bool isPicture(const fs::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

}  // namespace

void keepEverythingUnder(const std::vector<std::string>& dirs, int threads) {
    std::vector<std::pair<std::string, Kept>> found;
    for (const std::string& dir : dirs) {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            std::error_code unreadable;
            if (!it->is_regular_file(unreadable) || !isPicture(it->path())) continue;
            const std::string path = it->path().string();
            struct stat seen {};
            if (::stat(path.c_str(), &seen) != 0) continue;
            Kept picture;
            picture.bytes = static_cast<std::uintmax_t>(seen.st_size);
            picture.written = seen.st_mtim;
            found.emplace_back(path, picture);
        }
    }
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(1, threads); ++t)
        workers.emplace_back([&] {
            for (size_t i = next++; i < found.size(); i = next++) found[i].second.surface = decodeFile(found[i].first);
            // SDL keeps an error text per thread; a thread it did not start must free its own.
            SDL_TLSCleanup();
        });
    for (auto& worker : workers) worker.join();

    // One shared, read-only mapping for every kept pixel: a fork does not copy its page tables (which
    // would cost each child more than it saves), and a stray write ends the run that made it.
    size_t total = 0;
    for (const auto& [path, picture] : found)
        if (picture.surface) total += static_cast<size_t>(picture.surface->pitch) * static_cast<size_t>(picture.surface->h);
    void* arena = total ? mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0) : MAP_FAILED;
    size_t offset = 0;
    for (auto& [path, picture] : found) {
        if (!picture.surface) continue;
        if (arena != MAP_FAILED) {
            const size_t size = static_cast<size_t>(picture.surface->pitch) * static_cast<size_t>(picture.surface->h);
            auto* place = static_cast<std::uint8_t*>(arena) + offset;
            std::memcpy(place, picture.surface->pixels, size);
            offset += size;
            picture.pixels = place;
            picture.width = picture.surface->w;
            picture.height = picture.surface->h;
            picture.pitch = picture.surface->pitch;
            kept().emplace(path, picture);
        }
        SDL_FreeSurface(picture.surface);
        picture.surface = nullptr;
    }
    if (arena != MAP_FAILED) mprotect(arena, total, PROT_READ);
    // The decoding's own memory goes back too, so a fork has no freed pages to copy the tables of.
    malloc_trim(0);
}

SDL_Surface* decodeRgba(const std::string& fullPath) {
    const auto it = kept().find(fullPath);
    if (it == kept().end() || !sameFile(fullPath, it->second)) return decodeFile(fullPath);
    const Kept& picture = it->second;
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(picture.pixels), picture.width, picture.height, 32,
                                              picture.pitch, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace engine::DecodedPictures
