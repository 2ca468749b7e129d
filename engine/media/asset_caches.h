// The process-wide caches of what was found on the search paths: the manifest, pictures, sprite frames,
// armature descriptions and the placeholder count. A new run in the same process, with search paths of
// its own, starts by forgetting them, so it sees its own files and reports its own placeholders.
#pragma once

namespace engine {

// Live nodes keep what they hold; everything else is looked up again on its next use.
void forgetLoadedAssets();

}  // namespace engine
