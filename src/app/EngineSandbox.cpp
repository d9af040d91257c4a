/*
 * Decides from strings and environment variables alone whether the engine's sandbox is off and
 * whether a window can be shown.
 */
#include "EngineSandbox.h"

#include <QStringList>

namespace morvane::app {

bool SandboxTurnedOff(const QString& disableSandbox, const QString& chromiumFlags)
{
    if (!disableSandbox.isEmpty())
        return true;
    // The flag must be a whole space-separated word.
    return chromiumFlags.split(QLatin1Char(' '), Qt::SkipEmptyParts)
        .contains(QStringLiteral("--no-sandbox"));
}

bool DisplayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace morvane::app
