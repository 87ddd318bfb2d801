#pragma once
// Linguistic comparison of lines under a locale: an ICU collator at secondary
// strength by default ('Casa' = 'casa', 'arbol' != 'árbol'), at tertiary
// strength when case counts, and with numbers compared by value when asked.
// Two lines are equal exactly when their sort keys are equal, so look-ups can
// hash keys and sorts can compare them as bytes. For the lines of a locale's
// simple alphabet the collator gives cheaper stand-ins (equality forms, order
// keys), each checked against the sort keys when the collator is made.

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Collator;
U_NAMESPACE_END

namespace platform {

namespace collation {
struct SimpleAlphabet;
struct OrderTable;
} // namespace collation

// Rules beside the locale's, for the list tools that ask for them.
struct CollatorOptions {
    bool caseSensitive = false; // 'Casa' != 'casa' (tertiary strength)
    bool numeric = false;       // digits compare as numbers: 'img2' < 'img10'
};

class Collator {
  public:
    // A collator for an ICU locale id; "" gives the root order.
    explicit Collator(const std::string& icuLocale, CollatorOptions options = {});
    ~Collator();
    Collator(const Collator& other);
    Collator& operator=(const Collator&) = delete;

    const std::string& locale() const { return locale_; }
    const CollatorOptions& options() const { return options_; }
    // The same locale's collator under other rules: how every command that
    // asks for rules of its own gets its collator.
    Collator withOptions(CollatorOptions options) const { return Collator(locale_, options); }

    // Appends the sort key of a line (bytes as the text codec reads them).
    void appendSortKey(std::string_view line, std::string& out) const;
    std::string sortKey(std::string_view line) const;
    // Appends the sort key of the line read from right to left, character by
    // character; each escaped byte of an invalid sequence stays one character.
    void appendReversedSortKey(std::string_view line, std::string& out) const;
    bool equal(std::string_view a, std::string_view b) const;

    // Appends a cheap stand-in for the sort key, fit only for telling lines
    // equal: for two lines that both have one, the forms are equal exactly when
    // the lines are. A line of the locale's simple alphabet (Latin, Greek and
    // Cyrillic letters, digits, punctuation, currency signs and spaces that
    // weigh as one collation element each and start no contraction) has one:
    // each character replaced by the first character that compares equal to it.
    // So has a line equal to such a line ("cafe" with a combining accent, "ß"
    // where it equals "ss"): the form of that line. Returns false, leaving out
    // as it was, for any other line, for every line where the collator can
    // ignore a character of the alphabet (Thai spaces and punctuation, say),
    // and for every line under numeric collation ("01" equals "1").
    bool appendEqualityForm(std::string_view line, std::string& out) const;
    // Appends a key for telling lines equal that every line has: its equality
    // form, else its sort key after a byte that no form holds.
    void appendLookupKey(std::string_view line, std::string& out) const;
    static constexpr char lookupSortKeyTag = '\xFF';

    // Appends a cheap stand-in for the sort key that orders as it does: for two
    // lines that both have one, comparing the keys as bytes gives the same sign
    // as comparing their sort keys. It exists for the lines of the simple
    // alphabet and those equal to one, built from each character's primary and
    // secondary weights (under numeric collation, a run of ASCII digits from
    // its number; a line with other digits has none), and only where the order
    // is that plain concatenation (no backwards accents, no case level, no
    // reordered scripts). Returns false, leaving out as it was, for any other
    // line.
    bool appendOrderKey(std::string_view line, std::string& out) const;
    // The same for the line read from right to left, character by character.
    bool appendReversedOrderKey(std::string_view line, std::string& out) const;

    // The fast paths of the forms and order keys, for lines of the simple
    // alphabet only, written at to without a zero-filled string around them.
    // They return the end of what they wrote, or nullptr (having written
    // anything within the room) when the line is not simple. An equality form
    // takes at most line.size() bytes, an order key simpleOrderKeyRoom().
    char* writeSimpleEqualityForm(std::string_view line, char* to) const;
    char* writeSimpleOrderKey(std::string_view line, bool reversed, char* to) const;
    size_t simpleOrderKeyRoom(size_t lineSize) const;

  private:
    using SimpleAlphabet = collation::SimpleAlphabet;
    using OrderTable = collation::OrderTable;
    // The alphabet, the equality forms' and the order table.
    using Tables =
        std::tuple<std::shared_ptr<const SimpleAlphabet>, std::shared_ptr<const SimpleAlphabet>,
                   std::shared_ptr<const OrderTable>>;
    void buildSimpleAlphabet();
    void buildOrderTable();
    bool appendOrderKeyOf(std::string_view line, bool reversed, std::string& out) const;
    // Appends the simple line equal to text (UTF-16), when there is one.
    bool simpleEquivalent(const std::u16string& text, std::string& out) const;
    void appendKeyOfText(const std::u16string& text, std::string& out) const;

    std::string locale_;
    CollatorOptions options_;
    std::unique_ptr<icu::Collator> icu_;
    std::shared_ptr<const SimpleAlphabet> simple_;
    std::shared_ptr<const SimpleAlphabet> forms_; // the alphabet of the equality forms, if any
    std::shared_ptr<const OrderTable> order_;
};

} // namespace platform
