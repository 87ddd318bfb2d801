/*
 * Reads both outputs with the program's loader, copies the lines into owned strings, and turns
 * each line into a collation key with keysOf, reversing it by character first when mode is not 0.
 * The multiset test compares byte-sorted copies. The key tests compare position by position and
 * count descents. The tie test byte-sorts each run of equal keys before comparing the whole lists.
 */
#include "CheckOrder.h"

#include "BenchSupport.h"
#include "platform/Collator.h"
#include "platform/LocaleName.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace bench {
namespace {

// Reversed by code point, as the reversed sort reads a line; a byte that starts
// no valid sequence stays a character of its own.
std::string reversedByCharacter(const std::string& s) {
    std::vector<std::string_view> chars;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: below 0x80 one, 110xxxxx two, 1110xxxx three, 11110xxx
        // four; a stray continuation byte or any other lead counts as one.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // A sequence cut off by the end, or any following byte outside 10xxxxxx, shrinks it to the
        // lead byte alone, and the bytes after it are read afresh as characters of their own.
        if (i + len > s.size())
            len = 1;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                len = 1;
        chars.push_back(std::string_view(s).substr(i, len));
        i += len;
    }
    std::string out;
    out.reserve(s.size());
    // Characters come out in reverse order with their bytes kept: "añb" gives "bña".
    for (auto it = chars.rbegin(); it != chars.rend(); ++it)
        out += *it;
    return out;
}

// The line without ASCII punctuation, which glibc's es_ES order skips at its
// first level while ICU sorts it before digits and letters.
std::string withoutPunctuation(const std::string& s) {
    std::string out;
    // The cast keeps bytes of 0x80 and above from reaching ispunct as negative values.
    for (char c : s)
        if (!std::ispunct(static_cast<unsigned char>(c)))
            out.push_back(c);
    return out;
}

std::vector<std::string> keysOf(const std::vector<std::string>& lines, int mode,
                                const platform::Collator& collator, bool skipPunctuation = false) {
    std::vector<std::string> keys;
    keys.reserve(lines.size());
    for (const auto& line : lines) {
        const std::string text = mode == 0 ? line : reversedByCharacter(line);
        keys.push_back(collator.sortKey(skipPunctuation ? withoutPunctuation(text) : text));
    }
    return keys;
}

// Positions where a key is smaller than the one before it.
size_t descents(const std::vector<std::string>& keys) {
    size_t n = 0;
    // Equal neighbours add nothing: keys a, c, b, b, d give one descent.
    for (size_t i = 1; i < keys.size(); ++i)
        n += keys[i] < keys[i - 1];
    return n;
}

// The lines with every run of equal keys put in byte order.
std::vector<std::string> tiesInByteOrder(std::vector<std::string> lines,
                                         const std::vector<std::string>& keys) {
    for (size_t i = 0; i < lines.size();) {
        size_t j = i + 1;
        // A run is a stretch of adjacent equal keys; in a list sorted by these keys, all equal
        // keys are adjacent.
        while (j < lines.size() && keys[j] == keys[i])
            ++j;
        // Byte order within each run removes whatever tie-break either side used.
        std::sort(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(j));
        i = j;
    }
    return lines;
}

} // namespace

int checkOrder(int mode, const std::string& oursPath, const std::string& peerPath) {
    const platform::Collator collator(platform::localeFromEnvironment());
    const List oursList(oursPath), peerList(peerPath);
    const std::vector<std::string> ours(oursList.lines.begin(), oursList.lines.end());
    const std::vector<std::string> peer(peerList.lines.begin(), peerList.lines.end());

    auto oursSorted = ours;
    auto peerSorted = peer;
    std::sort(oursSorted.begin(), oursSorted.end());
    std::sort(peerSorted.begin(), peerSorted.end());
    // Once sorted byte for byte, equal vectors mean the same lines with the same counts, whatever
    // each side's order.
    const bool sameLines = oursSorted == peerSorted;

    const auto oursKeys = keysOf(ours, mode, collator);
    const auto peerKeys = keysOf(peer, mode, collator);
    // Only the shared length is compared; lists of different lengths already fail sameLines.
    const size_t n = std::min(ours.size(), peer.size());
    size_t differentLines = 0;
    size_t differentKeys = 0;
    for (size_t i = 0; i < n; ++i) {
        differentLines += ours[i] != peer[i];
        differentKeys += oursKeys[i] != peerKeys[i];
    }
    // The keys must match position by position first, so that both lists' runs cover the same
    // positions; when they differ, && leaves the tie sort undone.
    const bool sameTies =
        oursKeys == peerKeys && tiesInByteOrder(ours, oursKeys) == tiesInByteOrder(peer, peerKeys);

    Figures("check-order")
        .add("mode", static_cast<long long>(mode))
        .add("lines_ours", static_cast<long long>(ours.size()))
        .add("lines_peer", static_cast<long long>(peer.size()))
        .add("same_multiset", std::string(sameLines ? "yes" : "no"))
        .add("positions_with_other_line", static_cast<long long>(differentLines))
        .add("positions_with_other_key", static_cast<long long>(differentKeys))
        .add("ours_out_of_order", static_cast<long long>(descents(oursKeys)))
        .add("peer_out_of_our_order", static_cast<long long>(descents(peerKeys)))
        .add("same_after_ties_normalised", std::string(sameTies ? "yes" : "no"))
        .add("peer_out_of_our_order_punctuation_skipped",
             static_cast<long long>(descents(keysOf(peer, mode, collator, true))))
        .print();
    // A few places where the peer's order is not ours, to show why.
    int shown = 0;
    // Up to three adjacent pairs where the peer's key falls, printed after the figures line.
    for (size_t i = 1; i < peer.size() && shown < 3; ++i)
        if (peerKeys[i] < peerKeys[i - 1]) {
            std::printf("  peer puts \"%s\" before \"%s\"\n", peer[i - 1].c_str(), peer[i].c_str());
            ++shown;
        }
    return sameLines && sameTies ? 0 : 1;
}

} // namespace bench
