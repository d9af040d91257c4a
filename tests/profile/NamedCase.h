#pragma once

#include <concepts>
#include <ostream>
#include <string>

namespace morvane::test {

// The base of a case in a table of a parameterised test. GoogleTest shows the name in test
// listings and failure messages instead of the case's bytes.
struct NamedCase
{
    std::string name;
};

// Found through the base class by argument-dependent lookup; being more constrained than
// GoogleTest's own PrintTo template, it is the one chosen.
template <typename Case>
requires std::derived_from<Case, NamedCase>
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// The last argument of INSTANTIATE_TEST_SUITE_P: each test is named after its case.
struct CaseName
{
    template <typename ParamInfo> std::string operator()(const ParamInfo& info) const
    {
        return info.param.name;
    }
};

} // namespace morvane::test
