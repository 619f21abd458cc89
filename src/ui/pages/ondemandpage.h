#pragma once

#include "core/pagecontent.h"

#include <QWidget>
#include <optional>

// A page of the main window that builds its controls when it is first needed: when the user
// first changes to it, or anything asks for one of its controls. Until then it costs the start
// nothing, and what is restored into it is kept as it came and handed back unchanged as its
// content, since nobody can have changed it.
class OnDemandPage : public QWidget
{
    Q_OBJECT

public:
    bool isBuilt() const { return m_built; }
    Q_INVOKABLE void ensureBuilt();

    // What the page holds: the kept content while it is not built, else what its controls show.
    // A page never built and never given a content is built to answer.
    PageContent content() const;
    void restore(const PageContent &content);
    // The content of the page as it is built, before anything is restored into it or typed.
    PageContent freshContent();

Q_SIGNALS:
    void built();
    void printRequested();

protected:
    using QWidget::QWidget;

    virtual void build() = 0;
    // after build() and before a kept content is restored: settings given while not built
    virtual void applyKeptSettings() {}
    virtual PageContent builtContent() const = 0;
    virtual void restoreBuilt(const PageContent &content) = 0;

    // Building is no change of what the page holds: the const accessors build too.
    void buildIfNeeded() const { const_cast<OnDemandPage *>(this)->ensureBuilt(); }
    // A control of the page, built first if need be. The member is read after the build.
    template <class T> T *whenBuilt(T *const &member) const
    {
        buildIfNeeded();
        return member;
    }
    bool hasKeptContent() const { return m_kept.has_value(); }

private:
    bool m_built = false;
    std::optional<PageContent> m_kept;
    PageContent m_fresh;
};
