#pragma once

namespace platform::sdl {

// The entry of a cache (a map to pointers of entries with `lastUse` and `lastFrame`) used least
// recently, leaving out those used in `frame`: the frame being drawn still names their textures.
// The map's end when every entry was used in it.
template <typename Map>
typename Map::iterator leastRecentlyUsedBefore(Map& entries, long frame) {
    auto oldest = entries.end();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->second->lastFrame != frame &&
            (oldest == entries.end() || it->second->lastUse < oldest->second->lastUse)) {
            oldest = it;
        }
    }
    return oldest;
}

}  // namespace platform::sdl
