#pragma once

#include "ChoiceTables.h"
#include "FieldFacts.h"
#include "FieldPart.h"
#include "FieldRoles.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvane::test {

// The tables shipped with the program, read once.
inline const profile::ChoiceTables& ShippedTables()
{
    static const profile::ChoiceTables tables =
        profile::ChoiceTables::Load(MORVANE_CHOICE_TABLES_DIR);
    return tables;
}

// A box for typed text; a maxLength of 0 sets no limit.
inline profile::FieldFacts Box(std::string name, int maxLength, std::string label = {},
                               std::string placeholder = {})
{
    profile::FieldFacts field;
    field.name = std::move(name);
    if (maxLength > 0)
        field.maxLength = maxLength;
    field.label = std::move(label);
    field.placeholder = std::move(placeholder);
    return field;
}

// A box for typed text that has only a size.
inline profile::FieldFacts Sized(std::string name, int size, std::string label = {})
{
    profile::FieldFacts field = Box(std::move(name), 0, std::move(label));
    field.size = size;
    return field;
}

inline profile::FieldFacts DropDown(std::string name, std::vector<profile::ChoiceOption> options)
{
    profile::FieldFacts field;
    field.name = std::move(name);
    field.type = "select-one";
    field.options = std::move(options);
    return field;
}

// The part of a box for typed text.
inline profile::FieldPart Typed(std::string text)
{
    return {std::move(text), std::nullopt};
}

using Fields = std::vector<profile::FieldFacts>;
using Parts = std::optional<std::vector<profile::FieldPart>>;

// The fields with their roles read from the tables.
inline std::vector<profile::ClassifiedBox>
Classified(const Fields& fields, const profile::ChoiceTables& tables = ShippedTables())
{
    std::vector<profile::ClassifiedBox> boxes;
    for (const profile::FieldFacts& field : fields)
        boxes.push_back(profile::Classify(field, tables));
    return boxes;
}

} // namespace morvane::test
