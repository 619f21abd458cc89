#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// What one calculator page holds, as one value: its inputs as shown, its results and its hints,
// each with the label the page shows beside it. The calculation sheet is printed from it, a
// document saves and restores it, the company page reads an employee's figures from it; nobody
// searches a page's controls by name.
//
// A page restores its inputs from such a value through the same path as typing and leaving the
// fields (Tab order), so every rule of the page applies; results and hints are recomputed and are
// never read back.
enum class ContentKind {
    Number,  // a number field: value is the shown text ("40,00")
    Date,    // a date field: value is the ISO date ("2026-04-01")
    Check,   // a check box: value is "1" or "0"
    Choice,  // a combo box or spin box: value is the chosen entry's text as shown
    Section, // a section that opens and closes: value is "1" when open
    Text,    // a free text (a hint line, a calendar line): value is the text as shown
};

struct ContentItem
{
    QString name;  // the control's objectName ("le_GKF_Wochenstunden")
    QString label; // the label the page shows beside it, without mnemonic
    ContentKind kind = ContentKind::Number;
    QString value;

    friend bool operator==(const ContentItem &, const ContentItem &) = default;
};

using ContentItems = QList<ContentItem>;

struct PageContent
{
    QString page; // "ausfallfaktoren", "stundenlohn", "urlaub" or "betrieb"

    ContentItems inputs;  // in Tab order, as typed
    ContentItems results; // as shown
    ContentItems hints;   // the hint lines that say something, as shown

    // The vacation periods kept by the plus button, each its inputs and its entitlement as
    // shown; the sum shown on the page is their sum. Empty on the other pages.
    QList<ContentItems> periods;

    // Rows of a list the user grows and shrinks (the company page's cost lines), each its items
    // in order. Empty on the calculator pages.
    QList<ContentItems> rows;

    // The adopted holiday calendar (state, year, regional options, weekdays, count); empty when
    // the holiday count was typed or none was adopted.
    ContentItems calendar;

    // The item of that name in inputs, results, hints or calendar; nullptr when there is none.
    const ContentItem *find(QStringView name) const
    {
        for (const ContentItems *items : {&inputs, &results, &hints, &calendar}) {
            for (const ContentItem &item : *items) {
                if (item.name == name)
                    return &item;
            }
        }
        return nullptr;
    }

    // The value of the item of that name; empty when there is none.
    QString value(QStringView name) const
    {
        const ContentItem *item = find(name);
        return item ? item->value : QString();
    }

    friend bool operator==(const PageContent &, const PageContent &) = default;
};
