// The process-wide caches of what was found on the search paths: the manifest, pictures, sprite frames,
// armature descriptions and the placeholder count. A new run in the same process, with search paths of
// its own, starts by forgetting them, so it sees its own files and reports its own placeholders.
#pragma once

namespace engine {

// Live nodes keep what they hold; everything else is looked up again on its next use.
void forgetLoadedAssets();

// Frees the decoded pictures (and their sprite frames) that no live node holds, as a screen switch
// leaves them: each is decoded again when next asked for.
void releaseUnusedPictures();

}  // namespace engine
