#pragma once

#include <QString>

namespace morvane::app {

// Whether text typed into the address box can be an address, which the page engine is then
// asked for. It can when it starts with a scheme and "//" ("http://", "file:///"), when it is a
// path of this machine ("/", "~"), or when its part up to the first "/", "?" or "#" holds no
// blank: "localhost", "intranet", "about:blank", "localhost:8080", "example.com/a b". Words with
// a blank between them ("hello world", "note: buy milk") are not one; nor is blank text.
bool IsTypedAddress(const QString& text);

} // namespace morvane::app
