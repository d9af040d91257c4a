#pragma once

#include "BoxFacts.h"
#include "ChoiceTables.h"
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

// A box for typed text.
inline profile::BoxFacts Box(std::string name, int maxLength, std::string label = {},
                             std::string placeholder = {})
{
    profile::BoxFacts field;
    field.name = std::move(name);
    field.maxLength = maxLength;
    field.label = std::move(label);
    field.placeholder = std::move(placeholder);
    return field;
}

// A box for typed text that has only a size.
inline profile::BoxFacts Sized(std::string name, int size, std::string label = {})
{
    profile::BoxFacts field = Box(std::move(name), 0, std::move(label));
    field.size = size;
    return field;
}

inline profile::BoxFacts DropDown(std::string name, std::vector<profile::ChoiceOption> options)
{
    profile::BoxFacts field;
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

using Fields = std::vector<profile::BoxFacts>;
using Parts = std::optional<std::vector<profile::FieldPart>>;

// The fields with their roles read from the tables.
inline std::vector<profile::ClassifiedBox>
Classified(const Fields& fields, const profile::ChoiceTables& tables = ShippedTables())
{
    std::vector<profile::ClassifiedBox> boxes;
    for (const profile::BoxFacts& field : fields)
        boxes.push_back(profile::Classify(field, tables));
    return boxes;
}

} // namespace morvane::test
