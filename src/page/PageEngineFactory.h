#pragma once

#include "PageEngine.h"

#include <QString>
#include <memory>

class QWidget;

namespace morvane::page {

// Creates the Qt WebEngine page engine; its view is created as a child of parent.
std::unique_ptr<PageEngine> CreateWebPageEngine(QWidget* parent);

// Keeps the cookies, cache and site data of every engine created afterwards in folder, so that
// logins survive a restart of the program. Without it engines keep them in memory only. Call it
// once, after the application object exists and before the first engine is created.
void UsePersistentBrowsingData(const QString& folder);

} // namespace morvane::page
