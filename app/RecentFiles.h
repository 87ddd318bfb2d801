#pragma once
// The files last opened into any list area, newest first, each with the
// encoding it was read in; kept for the user, as the compare options are. Each
// list area's context menu offers them under "Abrir reciente".

#include "platform/Encoding.h"

#include <functional>
#include <string>
#include <vector>

class QMenu;

namespace app {

struct RecentFile {
    std::string path;
    platform::Encoding encoding;
};

constexpr size_t recentFilesKept = 10;

// The kept files, newest first.
std::vector<RecentFile> recentFiles();
// Puts a file opened just now first; the oldest beyond the ten kept goes.
void rememberOpened(const RecentFile& file);

// Adds "Abrir reciente" to the menu, one entry per kept file (disabled when
// there is none); choosing one calls open with it.
void addRecentFilesMenu(QMenu& menu, const std::function<void(const RecentFile&)>& open);

} // namespace app
