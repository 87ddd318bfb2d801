#include "Creation.h"

#include "Preview.h"
#include "TreeWalk.h"
#include "platform/Translation.h"

#include <cerrno>
#include <optional>
#include <string_view>

namespace tree {
namespace {

constexpr std::string_view level1Question =
    " ya existe, desea continuar creando los subdirectorios?";
constexpr std::string_view lowerLevelQuestion =
    " ya existe, desea continuar creando los demas subdirectorios?";

class Walk {
  public:
    Walk(platform::FileSystem& fileSystem, platform::Dialogs& dialogs)
        : fileSystem_(fileSystem), dialogs_(dialogs) {}

    // True when the walk may go on below path: the directory existed and the
    // user said Yes, or it has just been created.
    bool ready(const std::string& path, std::string_view question) {
        if (fileSystem_.directoryExists(path))
            return dialogs_.confirm("El directorio " + path + std::string(question));
        if (fileSystem_.createDirectory(path))
            return true;
        const int error = errno;
        if (firstFailure_.empty())
            firstFailure_ = {path, error};
        return false;
    }

    // The first directory that could not be made, if any, and the system's
    // reason; a refusal is the user's own choice and is not one.
    struct Failure {
        std::string path;
        int error = 0;
        bool empty() const { return path.empty(); }
    };
    const Failure& firstFailure() const { return firstFailure_; }

  private:
    platform::FileSystem& fileSystem_;
    platform::Dialogs& dialogs_;
    Failure firstFailure_;
};

// The system's reason, where it gave one, follows in the user's language.
void reportNotCreated(platform::Dialogs& dialogs, const std::string& path, int error = 0) {
    const std::string reason = platform::localReason(error);
    dialogs.showMessage("No se pudo crear el directorio " + path +
                        (reason.empty() ? std::string() : ": " + reason));
}

// Levels 2 and 3 under the base directory, by their stop rules.
void walkLevels(Walk& walk, const std::string& base, const TreeTemplate& t,
                const EffectiveAffixes& affixes) {
    const int level2Count = t.level2.Count();
    for (int i = 0; i < level2Count; ++i) {
        const auto name2 = cleanName(t.level2.Strings(i));
        if (!name2)
            continue;
        const std::string path2 = directoryPath(base, levelName(affixes.level2, *name2));
        if (!walk.ready(path2, lowerLevelQuestion))
            return;

        const int level3Count = t.level3.Count();
        for (int j = 0; j < level3Count; ++j) {
            const auto name3 = cleanName(t.level3.Strings(j));
            if (!name3)
                continue;
            if (!walk.ready(directoryPath(path2, levelName(affixes.level3, *name3)),
                            lowerLevelQuestion))
                break;
        }
    }
}

} // namespace

void createTree(const std::string& root, const TreeTemplate& t, platform::FileSystem& fileSystem,
                platform::Dialogs& dialogs) {
    const EffectiveAffixes affixes = effectiveAffixes(t);
    // A template from someone else can hold such a name, or a link under the
    // root can lead out of it.
    if (const auto escape = firstEscape(root, {buildPreview(t)})) {
        dialogs.showMessage("El nombre " + escape->name +
                            " sale del directorio raiz: no se creo ningun directorio");
        return;
    }
    Walk walk(fileSystem, dialogs);

    const std::string base = directoryPath(root, levelName(affixes.level1, t.baseName));
    if (!walk.ready(base, level1Question)) {
        reportNotCreated(dialogs, base, walk.firstFailure().error);
        return;
    }
    walkLevels(walk, base, t, affixes);
    // Below the base the walk stops by its rules; a tree left half made is
    // said once, at the end, so that it is not taken for whole.
    if (!walk.firstFailure().empty())
        reportNotCreated(dialogs, walk.firstFailure().path, walk.firstFailure().error);
}

bool climbsOutOfItsParent(std::string_view levelName) {
    for (;;) {
        const size_t slash = levelName.find('/');
        if (levelName.substr(0, slash) == "..")
            return true;
        if (slash == std::string_view::npos)
            return false;
        levelName.remove_prefix(slash + 1);
    }
}

} // namespace tree
