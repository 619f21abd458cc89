#pragma once

#include "core/pagecontent.h"
#include "core/settings.h"
#include "ui/pages/ondemandpage.h"

#include <QHash>

class NumberEdit;
class QCheckBox;
class QDate;
class QDateEdit;
class QLabel;
class QPushButton;
class QToolButton;

// The page "Urlaub": vacation entitlement over periods of the year. Built when first needed.
class VacationPage : public OnDemandPage
{
    Q_OBJECT

public:
    explicit VacationPage(const StartupSettings &settings, QWidget *parent = nullptr);

    NumberEdit *le_U_Standard() const { return whenBuilt(m_standard); }
    NumberEdit *le_U_SollTage() const { return whenBuilt(m_sollTage); }
    NumberEdit *le_U_IstTage_MA() const { return whenBuilt(m_istTage); }
    QDateEdit *dtp_U_Start() const { return whenBuilt(m_start); }
    QDateEdit *dtp_U_beschaeftigt_bis() const { return whenBuilt(m_bis); }
    NumberEdit *le_U_Monate() const { return whenBuilt(m_monate); }
    QCheckBox *cb_U_Schwerb() const { return whenBuilt(m_schwerb); }
    QPushButton *b_Berechnen() const { return whenBuilt(m_berechnen); }
    NumberEdit *le_U_Anspruch() const { return whenBuilt(m_anspruch); }
    NumberEdit *le_U_Summe() const { return whenBuilt(m_summe); }
    QToolButton *sb_U_Plus() const { return whenBuilt(m_plus); }
    QToolButton *sb_U_Zwischenablage() const { return whenBuilt(m_zwischenablage); }
    QLabel *l_U_Mindesturlaub() const { return whenBuilt(m_mindesturlaub); }
    QLabel *l_U_Jahreswechsel() const { return whenBuilt(m_jahreswechsel); }
    QToolButton *sb_U_Drucken() const { return whenBuilt(m_drucken); }

    // The periods taken over by the plus button, oldest first: each its inputs and its
    // entitlement as shown (the items of the names in content().inputs and "le_U_Monate",
    // "le_U_Anspruch"). The sum shown is their sum.
    const QList<ContentItems> &periods() const
    {
        buildIfNeeded();
        return m_periods;
    }

protected:
    // The page as one value: its inputs as shown in Tab order (dates as ISO dates, the
    // severe-disability box), its results, the statutory-minimum hint while it says something,
    // and the periods.
    PageContent builtContent() const override;
    // Enters the inputs in Tab order as the user types and leaves each field, sets the dates
    // and the box as the user does, counts the months and computes as on entering the page,
    // then takes the content's periods as the page's list; the sum follows from them.
    void restoreBuilt(const PageContent &content) override;
    void build() override;

public:
    // On entering the page: the period ends on end; a changed date recounts through its change
    // handler, an unchanged one is counted once.
    void showPeriodUntil(const QDate &end);
    // The focus on the first input, as on entering the page.
    void focusFirstInput();
    // "rechnen" before a sheet is printed: false when it stopped at an input holding zero
    // (the field shows the missing-value colour), so that nothing is printed.
    bool computeBeforePrint();

private:
    // Enters inputs in Tab order as the user types and leaves each field.
    void enterInputs(const ContentItems &inputs);
    // Counts the months of the period, then computes the entitlement.
    void p_Monat_berechnen();

    // Handlers.
    void le_U_StandardExit();
    void le_U_SollTageExit();
    void le_U_IstTage_MAExit();
    void dtp_U_StartChange();
    void dtp_U_beschaeftigt_bisChange();
    // False when an input holds zero: nothing computed.
    bool b_BerechnenClick();
    void cb_U_SchwerbClick();
    void sb_U_PlusClick();
    void sb_U_ZwischenablageClick();

    // The items of the period shown: its inputs, its months and its entitlement.
    ContentItems shownPeriod() const;
    // The sum field shows the sum of the periods' entitlements.
    void showSum();
    void buildLayout();
    void nameForScreenReaders();
    void connectHandlers();
    // Missing-value colour for an input holding zero, else the window colour; true when zero.
    bool markIfZero(NumberEdit *kEdit);
    // The statutory minimum beside the entitlement as shown: for the period shown while no
    // period was added, else for the added periods as one employment beside their sum; empty
    // where there is none.
    void p_Mindesturlaub();
    // The line that says when the period shown crosses a year end.
    void p_Jahreswechsel();

    const StartupSettings &m_settings;
    NumberEdit *m_standard = nullptr;
    NumberEdit *m_sollTage = nullptr;
    NumberEdit *m_istTage = nullptr;
    QDateEdit *m_start = nullptr;
    QDateEdit *m_bis = nullptr;
    NumberEdit *m_monate = nullptr;
    QCheckBox *m_schwerb = nullptr;
    QPushButton *m_berechnen = nullptr;
    NumberEdit *m_anspruch = nullptr;
    QToolButton *m_plus = nullptr;
    NumberEdit *m_summe = nullptr;
    QToolButton *m_zwischenablage = nullptr;
    QLabel *m_mindesturlaub = nullptr;
    QLabel *m_jahreswechsel = nullptr;
    QToolButton *m_drucken = nullptr;
    QList<ContentItems> m_periods;
    // the label shown above each field
    QHash<const QWidget *, QString> m_labels;
};
