#pragma once

#include "PageError.h"

#include <QString>

namespace morvane::page {

// The error of an answer of a page script that does not have the shape its question asks for:
// the person reads one message, "页面返回的结果无法识别"; detail, which says what part of the
// answer is wrong, is for the program's developers, is logged (category "morvane.page.answers")
// and is carried as the error's detail, untranslated.
PageError UnreadableAnswer(const QString& detail);

} // namespace morvane::page
