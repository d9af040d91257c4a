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

// Has the page engine speak language (a name such as "zh-CN" or "en-US"): its own texts (the
// page's context menu, its error pages, the messages of a form's checks) and the languages its
// requests ask of web sites. Call it once, before the application object exists. A language the
// person gave the engine (--lang in QTWEBENGINE_CHROMIUM_FLAGS) is kept and used instead.
void UseEngineLanguage(const QString& language);

} // namespace morvane::page
