#include "WidgetTree.h"

#include <QObject>

namespace morvane::ui {

bool IsWithin(const QObject* object, const QObject* container)
{
    if (container == nullptr)
        return false;
    for (const QObject* o = object; o != nullptr; o = o->parent())
        if (o == container)
            return true;
    return false;
}

} // namespace morvane::ui
