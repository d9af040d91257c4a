#pragma once

#include "FieldFacts.h"
#include "FieldPart.h"
#include "FieldRoles.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::profile {

class ChoiceTables;

struct CalendarDate
{
    int year = 0;
    int month = 0;
    // 0 when the content gives only a year and a month.
    int day = 0;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Reads a date: "1985-06-18", "1985/6/18", "19850618", "1985年6月18日", "18.06.1985",
// "June 18, 1985", "18 juin 1985", "1985-06", "06/2025". The year is written with four digits;
// a day and month that could stand either way round ("06/07/1985") are read only with dots
// (day first); a day written after a month named in words is the day. The month names are those
// of months.txt; a word of the roles year, month and day of fieldroles.txt after a number says
// which part it is (年, 月, 日), and the words of the role datefiller ("th", "de") stand between
// the parts. Nothing when the content is no valid date or when it is unsure.
std::optional<CalendarDate> ReadDate(std::string_view content, const ChoiceTables& tables);

// The date of content written as a text box's pattern asks for it: the first run of three
// groups of one letter each, written once or more and joined by "/", "." or "-", in pattern (a
// placeholder or label: "MM/DD/YYYY", "JJ/MM/AAAA", "TT.MM.JJJJ", "dd/mm/aaaa", "ДД.ММ.ГГГГ").
// The group of four letters, or of letters that name the role year (yy), takes the year; the
// group whose letter written twice names the role month (mm) the month; the other the day. A group
// of two letters writes its number with a leading zero, of one letter without. Nothing when
// pattern has no such run or content is no whole date.
std::optional<std::string> DateInPattern(std::string_view content, std::string_view pattern,
                                         const ChoiceTables& tables);

// Splits a date over two or three neighbouring fields or drop-downs that take its year, month
// and day in any order (or two of them: an expiry month and year), and gives each field its
// part. A field's part is told by its autocomplete token, the words of its name or id that name
// the role year, month or day (year, yyyy, birth_year, dob_month, dd, Jahr, mes, jour, ...), a
// drop-down's options (four-digit years, twelve months, 28 to 31 days, else an option that only
// names the part: "Month", "年"), its placeholder (YYYY, MM, 年), a maxlength of 4 (a year), and
// last its label (年, 月, 日, Year, ...); a year before two fields not told otherwise is
// followed by the month and the day. A box gets the number with a leading zero (two digits of
// the year when it takes only two), a drop-down the option whose value or text is the number,
// with or without the zero, or the month's name. Nothing when unsure, when a part is missing
// from the content, or when it fits no field or option.
std::optional<std::vector<FieldPart>> SplitDate(std::string_view content,
                                                std::span<const ClassifiedBox> fields,
                                                const ChoiceTables& tables);

} // namespace morvane::profile
