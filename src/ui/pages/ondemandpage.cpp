/*
 * Builds a page's controls once, on first need; a content restored before that is kept, answered
 * as is, and replayed into the controls after building.
 */
#include "ui/pages/ondemandpage.h"

#include <utility>

void OnDemandPage::ensureBuilt()
{
    if (m_built)
        return;
    // Set before build(), so a nested call during building returns at once.
    m_built = true;
    build();
    m_fresh = builtContent();
    applyKeptSettings();
    if (m_kept) {
        const PageContent kept = *std::exchange(m_kept, std::nullopt);
        restoreBuilt(kept);
    }
    Q_EMIT built();
}

PageContent OnDemandPage::content() const
{
    if (!m_built && m_kept)
        return *m_kept;
    buildIfNeeded();
    return builtContent();
}

void OnDemandPage::restore(const PageContent &content)
{
    if (!m_built) {
        m_kept = content;
        return;
    }
    restoreBuilt(content);
}

PageContent OnDemandPage::freshContent()
{
    ensureBuilt();
    return m_fresh;
}
