#include "PageEngineFactory.h"

#include "WebEnginePageEngine.h"

std::unique_ptr<PageEngine> CreateWebPageEngine(QWidget* parent)
{
    return std::make_unique<WebEnginePageEngine>(parent);
}
