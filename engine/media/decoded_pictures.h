// DecodedPictures: picture files decoded once and kept in memory. A process that forks many short runs
// (the balance report) fills it before forking, so each run takes its pictures from memory shared with
// the others instead of decoding them again. Empty unless a host fills it; nothing else changes then.
// A kept picture is handed out as a new surface over the kept pixels, which nothing ever writes
// (textures are immutable); a file changed since it was kept is decoded afresh.
#pragma once

#include <string>
#include <vector>

struct SDL_Surface;

namespace engine::DecodedPictures {

// Decodes every PNG and JPEG under these directories, `threads` at a time, and keeps each by its path
// (the directory as given joined with the file's place under it, as a search path names it; a picture
// asked for by another spelling is decoded as usual). Call it before the first picture is asked for; the
// threads have ended when it returns.
void keepEverythingUnder(const std::vector<std::string>& dirs, int threads);

// The picture the asset source located at `fullPath`, as RGBA32 pixels, kept or decoded now from the
// source's bytes; null when it cannot be read or decoded. The caller owns the surface.
SDL_Surface* decodeRgba(const std::string& fullPath);

}  // namespace engine::DecodedPictures
