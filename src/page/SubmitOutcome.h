#pragma once

namespace morvane::page {

// What became of a submit.
enum class SubmitOutcome
{
    // The form was sent as its own submit button sends it (its page's handlers ran).
    Submitted,
    // The page refused it: a field fails the form's own checks (a required field left empty, a
    // value of the wrong form); the page shows why beside the field.
    Invalid,
    // The page has no such form now.
    NoSuchForm,
};

} // namespace morvane::page
