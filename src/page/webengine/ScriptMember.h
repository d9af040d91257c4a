#pragma once

namespace morvane::page::contract {

// The types of the members in ScriptContract.h, which the build makes of the table of the page
// scripts' requests and answers (src/page/scripts/contract.json). A member of an object type is
// of that object's struct.
template <typename T> struct List
{
};
// A value that may be null.
template <typename T> struct Nullable
{
};
// One of the words of the struct Words.
template <typename Words> struct Word
{
};

// A member of an object, with the type of its value.
template <typename T> struct Member
{
    const char* name;
};

// The objects a script takes and answers, by their names in the table.
struct ScriptShape
{
    const char* script;
    const char* request;
    const char* answer;
};

} // namespace morvane::page::contract
