#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace morvane::profile {
class NameValueList;
}

namespace morvane::profiletool {

enum class CheckFindingKind
{
    KeywordWithoutContent,  // a key entry whose keyword has content in neither information
                            // file, and is not listed with an empty value in both
    BaseKeywordEndsInDigit, // never offered in the keyword catalogue
    UnreachableDuplicate,   // an earlier line of the same name is always found first
    EmptyValueHidesLine,    // an empty value ends the lookup before a later line of that name
    AlternativeAfterGap,    // a numbered alternative beyond the first missing number
    // Typing mistakes that leave a line without the content its author meant:
    BlankBeforeEquals,    // "email =x": the name ends in a blank and matches no field or keyword
    BlankAroundKeyword,   // "email=L, email": the keyword starts or ends with a blank
    FullWidthEquals,      // "email＝x": a full-width "＝" instead of "="
    ColonInsteadOfEquals, // "email: x" without "=": the line has no name
    // How the file is stored:
    NulInLine,    // the line's text ends at a NUL byte; the rest of the line is not read
    WideEncoding, // the file is UTF-16 or UTF-32, which tools that read only UTF-8 misread
};

struct CheckFinding
{
    std::string fileName; // bare file name: key.txt, info.txt or infoen.txt
    std::size_t line = 0; // counted from 1
    CheckFindingKind kind = CheckFindingKind::KeywordWithoutContent;
    std::string message;
};

// A lint of the key file and the two information files: lists what will never work the way its
// author probably meant, in file order (key.txt, info.txt, infoen.txt) and line order; the
// encoding of a file in UTF-16 or UTF-32 is told on its line 1.
// Comment lines (first character "/") are not looked at, and lines without "=" only for the
// typing mistakes that cost them their "=". Takes time in proportion to the lines of the files.
class ProfileCheck
{
public:
    ProfileCheck(const profile::NameValueList& keyList, const profile::NameValueList& chineseInfo,
                 const profile::NameValueList& englishInfo);

    std::vector<CheckFinding> Run() const;

private:
    const profile::NameValueList& m_keyList;
    const profile::NameValueList& m_chineseInfo;
    const profile::NameValueList& m_englishInfo;
};

} // namespace morvane::profiletool
