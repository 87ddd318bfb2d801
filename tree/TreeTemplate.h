#pragma once
// The tree template of the tab "Crear árbol de directorios" and the rules both
// of its commands share: effective affixes, name cleaning, level names and
// directory paths. Texts are bytes, as the controls hold them.

#include "lists/LineList.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tree {

// What a command reads from the tab's controls when it starts.
struct TreeTemplate {
    std::string baseName;   // Edit1, used unchanged, even when empty
    std::string prefix1;    // Edit2
    std::string suffix1;    // Edit3
    std::string prefix2;    // Edit6
    std::string suffix2;    // Edit7
    std::string prefix3;    // Edit8
    std::string suffix3;    // Edit9
    bool inherit2 = false;  // CheckBox3: level 2 inherits the level-1 affixes
    bool inherit3 = false;  // CheckBox4: level 3 inherits the effective level-2 affixes
    lists::LineList level2; // Memo8
    lists::LineList level3; // Memo5

    // The seven text fields, in the order the session file keeps them.
    std::array<std::string*, 7> fields() {
        return {&baseName, &prefix1, &suffix1, &prefix2, &suffix2, &prefix3, &suffix3};
    }
    std::array<const std::string*, 7> fields() const {
        return {&baseName, &prefix1, &suffix1, &prefix2, &suffix2, &prefix3, &suffix3};
    }
};

// The template the tab starts with before a session file is read.
TreeTemplate initialTemplate();

struct Affixes {
    std::string prefix;
    std::string suffix;
    friend bool operator==(const Affixes&, const Affixes&) = default;
};

struct EffectiveAffixes {
    Affixes level1;
    Affixes level2;
    Affixes level3;
};

// The affixes each level puts around its names; an inherited upper level's stand
// outside the level's own.
EffectiveAffixes effectiveAffixes(const TreeTemplate& t);

// A list line as a name: trimmed of bytes 0 to 32 at both ends (bytes of 128 and
// above stay); nothing when that leaves it empty, a blank name to skip.
std::optional<std::string> cleanName(std::string_view line);

// prefix + name + suffix, with nothing between them.
std::string levelName(const Affixes& affixes, std::string_view name);

// The path of a directory inside parent: "/" is always added, so a parent "/"
// gives "//name" and an empty name gives parent + "/".
std::string directoryPath(std::string_view parent, std::string_view levelName);

} // namespace tree
