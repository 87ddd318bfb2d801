#include "lists/KeySet.h"
#include "lists/DistinctCount.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lists::KeySet;

// Every key lands on the same slot with the same tag: only the bytes tell.
uint64_t sameHash(std::string_view) {
    return 0x1234567890ABCDEFu;
}
// Keys share the slot but mostly not the tag.
uint64_t sameSlot(std::string_view key) {
    return KeySet::defaultHash(key) & ~uint64_t{0xFFFFFFFF};
}
// Few slots and one tag: long runs of taken slots.
uint64_t fewSlots(std::string_view key) {
    return key.size() % 7;
}

struct HashCase {
    const char* name;
    KeySet::HashFunction hash;
};

class KeySets : public testing::TestWithParam<HashCase> {};

// Keys around the places where the layout changes: none, one byte, the longest
// with a one-byte length and the first beyond, a very long one, embedded NULs,
// and keys that begin or end another.
std::vector<std::string> edgeKeys() {
    std::vector<std::string> keys = {"",
                                     "a",
                                     "A",
                                     "ab",
                                     "abc",
                                     std::string(1, '\0'),
                                     std::string("a\0b", 3),
                                     std::string("a\0c", 3)};
    for (const size_t n : {7u, 8u, 9u, 23u, 24u, 254u, 255u, 256u, 100000u}) {
        keys.push_back(std::string(n, 'x'));
        keys.push_back(std::string(n - 1, 'x') + "y");
    }
    return keys;
}

TEST_P(KeySets, FindEveryKeyAddedAndNoOther) {
    KeySet set(GetParam().hash);
    const std::vector<std::string> keys = edgeKeys();
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(set.insert(keys[i], set.hash(keys[i])), i) << "key of " << keys[i].size();
    // Adding a key again gives its first id and adds nothing.
    for (size_t i = keys.size(); i-- > 0;)
        EXPECT_EQ(set.insert(keys[i], set.hash(keys[i])), i) << "again, key of " << keys[i].size();
    EXPECT_EQ(set.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(set.find(keys[i], set.hash(keys[i])), i + 1) << "key of " << keys[i].size();
    for (const std::string& absent :
         {std::string("b"), std::string("abcd"), std::string(2, '\0'), std::string(255, 'y'),
          std::string(100001, 'x'), std::string(99999, 'x') + "z"})
        EXPECT_EQ(set.find(absent, set.hash(absent)), 0u) << "absent key of " << absent.size();
}

TEST_P(KeySets, KeysStayFoundAsTheTableGrows) {
    KeySet set(GetParam().hash);
    std::vector<std::string> keys;
    for (int i = 0; i < 3000; ++i)
        keys.push_back(std::to_string(i * 7919) + std::string(i % 300, '-'));
    for (size_t i = 0; i < keys.size(); ++i) {
        ASSERT_EQ(set.insert(keys[i], set.hash(keys[i])), i);
        // The first key, added when the table was smallest.
        ASSERT_EQ(set.find(keys[0], set.hash(keys[0])), 1u) << "after " << i + 1 << " keys";
    }
    for (size_t i = 0; i < keys.size(); ++i)
        ASSERT_EQ(set.find(keys[i], set.hash(keys[i])), i + 1);
    const std::string absent = "x";
    EXPECT_EQ(set.find(absent, set.hash(absent)), 0u);
}

INSTANTIATE_TEST_SUITE_P(Hashes, KeySets,
                         testing::Values(HashCase{"wellSpread", KeySet::defaultHash},
                                         HashCase{"allCollide", sameHash},
                                         HashCase{"sameSlotOtherTags", sameSlot},
                                         HashCase{"fewSlots", fewSlots}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeySet, AnEmptySetFindsNothingAndAReservedOneFindsWhatIsAdded) {
    KeySet empty;
    EXPECT_EQ(empty.find("", KeySet::defaultHash("")), 0u);
    EXPECT_EQ(empty.size(), 0u);
    KeySet reserved;
    reserved.reserve(1000);
    EXPECT_EQ(reserved.find("a", reserved.hash("a")), 0u);
    EXPECT_EQ(reserved.insert("a", reserved.hash("a")), 0u);
    EXPECT_EQ(reserved.find("a", reserved.hash("a")), 1u);
}

TEST(DistinctCount, GuessesTheDistinctValuesWithinAFewPerCent) {
    for (const size_t distinct : {0u, 1u, 10u, 1000u, 50000u, 400000u}) {
        lists::DistinctCount first, second;
        // Every value three times, over two counters as over two threads.
        for (int round = 0; round < 3; ++round)
            for (size_t v = 0; v < distinct; ++v)
                (v % 2 ? first : second).add(KeySet::defaultHash(std::to_string(v)));
        first.merge(second);
        const double guess = static_cast<double>(first.estimate());
        EXPECT_NEAR(guess, static_cast<double>(distinct),
                    0.05 * static_cast<double>(distinct) + 0.5)
            << distinct << " distinct values";
    }
}

} // namespace
