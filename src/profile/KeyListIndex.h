#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morvane::profile {

class NameValueList;

// What the field proposal looks up in a key list many times per page, prepared once: the first
// line of every name, and the labels and names of the key lines. The list must outlive the index
// and stay unchanged while the index is used.
class KeyListIndex
{
public:
    explicit KeyListIndex(const NameValueList& keyList);

    const NameValueList& KeyList() const { return m_keyList; }

    // The same as KeyList().ValueOf(name): the value of the first line whose name matches
    // without regard to case, empty when there is none.
    std::string_view ValueOf(std::string_view name) const;

    // A key line whose label (the text before the first "," of its value) or, for a name that
    // is not ASCII, whose name occurs in the text, and what occurred. Of those that occur the one
    // that ends last in the text wins, then the longest, then the first line: "紧急联系人电话"
    // holds 联系人 and 电话, and 电话 ends last. Only texts of at least two characters take part,
    // ASCII letters compared in lower case (the text must be in lower case already, as
    // NormaliseLabel gives it); comment lines take no part.
    struct NamedWithin
    {
        std::size_t index = 0; // of the key line
        std::string text;      // the label or name that occurred, ASCII letters in lower case
    };
    std::optional<NamedWithin> LineNamedWithin(std::string_view text) const;

private:
    struct LineText
    {
        std::string text; // ASCII letters in lower case
        std::size_t line = 0;
    };

    const NameValueList& m_keyList;
    // CaseFoldKey of a name -> index of its first line.
    std::unordered_map<std::string, std::size_t> m_firstLine;
    // Each label and name that LineNamedWithin looks for once, with its first line.
    std::vector<LineText> m_texts;
    // The texts by their first two bytes (every text has at least two), so that a search tries
    // at each place of the text only those that start there.
    std::unordered_map<std::uint16_t, std::vector<std::size_t>> m_textsByStart;
};

} // namespace morvane::profile
