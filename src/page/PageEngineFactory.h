#pragma once

#include "PageEngine.h"

#include <memory>

class QWidget;

// Creates the Qt WebEngine page engine; its view is created as a child of parent.
std::unique_ptr<PageEngine> CreateWebPageEngine(QWidget* parent);
