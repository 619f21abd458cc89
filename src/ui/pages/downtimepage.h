#pragma once

#include "core/pagecontent.h"
#include "ui/pages/adoptedcalendar.h"
#include "ui/pages/checklimits.h"

#include <QDateTime>
#include <QHash>
#include <QWidget>
#include <functional>
#include <optional>

class InputCheck;
class NumberEdit;
class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class SectionBox;
class SpinArrows;
class StateCombo;

// The page "Ausfallfaktoren": working time, downtime factor, holidays, optional sections.
// Every change of an input recomputes all results; leaving an input checks it.
class DowntimePage : public QWidget
{
    Q_OBJECT

public:
    // now: the clock that gives the holiday calendar its year
    DowntimePage(InputCheck &check, std::function<QDateTime()> now, QWidget *parent = nullptr);

    NumberEdit *le_GKF_Wochenstunden() const { return m_wochenstunden; }
    QCheckBox *cb_GKF_Seitenwechsel() const { return m_seitenwechsel; }
    SectionBox *gb_GKF_Arbeitszeit() const { return m_gbArbeitszeit; }
    SectionBox *gb_GKF_Urlaub() const { return m_gbUrlaub; }
    SectionBox *gb_GKF_Schule() const { return m_gbSchule; }
    SectionBox *gb_GKF_Feiertage() const { return m_gbFeiertage; }
    SectionBox *gb_GKF_Ergebnis() const { return m_gbErgebnis; }
    StateCombo *cb_GKF_Bundesland() const { return m_bundesland; }
    SpinArrows *sb_Feiertage() const { return m_spin; }
    QToolButton *sb_GKF_Zwischenablage() const { return m_zwischenablage; }
    NumberEdit *le_GKF_Zuschlag() const { return m_zuschlag; }
    QPushButton *b_GKF_Zuschlag_uebernehmen() const { return m_zuschlagUebernehmen; }
    QToolButton *sb_GKF_Feiertagskalender() const { return m_feiertagskalender; }
    QToolButton *sb_GKF_Drucken() const { return m_drucken; }
    // What the holiday calendar counts for the state in the list, and the calendar adopted.
    QLabel *l_GKF_Kalenderzahl() const { return m_kalenderzahl; }
    QLabel *l_GKF_Kalender() const { return m_kalender; }
    const std::optional<AdoptedCalendar> &adoptedCalendar() const { return m_calendar; }

    // The year the holiday calendar counts for: the start-up clock's year until a document
    // sets its calculation year.
    int calculationYear() const;
    void setCalculationYear(int year);

    // FormShow: the optional sections and the result box start collapsed.
    void collapseSections();

    // The page as one value: its inputs as shown in Tab order (the sections with their open
    // state, the chosen state), its results, the calendar lines that say something as hints,
    // and the adopted holiday calendar.
    PageContent content() const;
    // Enters the inputs of a content in Tab order as the user types and leaves each field, a
    // section opened through its own handler before its fields and closed through it after
    // them; the results follow. Items of other names are left out. The adopted calendar comes
    // after the inputs, kept while the holiday count is the one it gave.
    void restore(const PageContent &content);

    // The weekly hours handed to the hourly-rate page on a page change: the shown text while
    // it holds more than zero hours, else empty.
    QString weeklyHoursToHandOver() const;
    // The weekly hours handed over from the hourly-rate page, set as the program sets a value.
    void takeWeeklyHours(const QString &hours);
    // The focus on the first input, as on entering the page.
    void focusFirstInput();

Q_SIGNALS:
    // The user asked to carry the surcharge, as shown, over to the hourly-rate page.
    void zuschlagUebernehmen(const QString &zuschlag);

private:
    // The calculations.
    void Arbeitszeit();
    void Produktivität();

    // Handlers.
    void le_GKF_WochenstundenExit();
    void le_GKF_ArbeitstageExit();
    void le_GKF_UrlaubstageExit();
    void le_GKF_KrankExit();
    void le_GKF_SchulwochenExit(NumberEdit *sender); // also for the holidays field
    void le_GKF_SchultageExit();
    void sb_GKF_ZwischenablageClick();
    void cb_GKF_BundeslandCloseUp();
    void sb_FeiertageUpClick();
    void sb_FeiertageDownClick();
    void sb_GKF_FeiertagskalenderClick();
    // A click on the check box in an optional section's caption (Urlaub, Schule, Feiertage).
    void sectionCheckBoxClick(SectionBox *box);
    void le_GKF_AusfallfaktorChange();
    void b_GKF_Zuschlag_uebernehmenClick();

    // The input check with the field's thresholds from the table of check limits.
    bool check(NumberEdit *field, CheckLimits limits);
    QString f_SpinButton(bool boDown, NumberEdit *kEdit, double fWert) const;
    void f_Feld_ausgefüllt(SectionBox *kGroupBox, NumberEdit *kWert1, NumberEdit *kWert2,
                           NumberEdit *kWert3);

    // An optional section: its box, the control that takes the focus when it opens, and the
    // fields whose values colour its caption red while it is closed.
    struct Section
    {
        SectionBox *box;
        QWidget *focus;
        NumberEdit *fields[2];
    };
    const Section *sectionOf(const SectionBox *box) const;

    void buildArbeitszeit();
    void buildUrlaub();
    void buildSchule();
    void buildFeiertage();
    void buildErgebnis();
    void buildZuschlag(QGridLayout *grid, int row);
    void nameForScreenReaders();
    void connectHandlers();
    NumberEdit *addField(QGridLayout *grid, int row, int column, const QString &name,
                         const QString &label, int decimals, bool result, const QString &hint,
                         Qt::Alignment alignment = Qt::AlignRight, QWidget *beside = nullptr);
    void layoutResultBox();
    // The line under the state list: what the calendar counts for that state this year.
    void showStateCalendarCount();
    // The calendar adopted from the dialog, shown beside the count; none clears it.
    void keepCalendar(std::optional<AdoptedCalendar> calendar);
    // The holiday section grows by the calendar lines it shows, and the window with it.
    int holidayLinesHeight() const;
    void fitHolidayLines();
    // V's hint and maximum follow the weekly hours just checked or handed over; billed hours
    // above them come down to them.
    void followWeeklyHours();
    void openSection(SectionBox *box, QWidget *focus);
    void collapseSection(SectionBox *box);

    InputCheck &m_check;
    std::function<QDateTime()> m_now;
    QScrollArea *m_scroll = nullptr;
    QBoxLayout *m_layout = nullptr;
    QCheckBox *m_seitenwechsel;

    SectionBox *m_gbArbeitszeit = nullptr;
    SectionBox *m_gbUrlaub = nullptr;
    SectionBox *m_gbSchule = nullptr;
    SectionBox *m_gbFeiertage = nullptr;
    SectionBox *m_gbErgebnis = nullptr;

    NumberEdit *m_wochenstunden = nullptr;        // W
    NumberEdit *m_arbeitstage = nullptr;          // A
    NumberEdit *m_stundenTag = nullptr;           // S
    NumberEdit *m_urlaubstage = nullptr;          // U
    NumberEdit *m_krank = nullptr;                // K
    NumberEdit *m_schulwochen = nullptr;          // SW
    NumberEdit *m_schultage = nullptr;            // ST
    NumberEdit *m_feiertage = nullptr;            // H
    NumberEdit *m_feiertageStunden = nullptr;     // FS
    NumberEdit *m_gesamtstunden = nullptr;        // G
    NumberEdit *m_produktivUrlaub = nullptr;      // P
    NumberEdit *m_verrechnet = nullptr;           // V
    NumberEdit *m_produktivverhaeltnis = nullptr; // R
    NumberEdit *m_produktivstunden = nullptr;     // PS
    NumberEdit *m_ausfallfaktor = nullptr;        // F
    NumberEdit *m_unproduktivstunden = nullptr;   // N
    NumberEdit *m_zuschlag = nullptr;             // Z
    QPushButton *m_zuschlagUebernehmen = nullptr;

    StateCombo *m_bundesland = nullptr;
    SpinArrows *m_spin = nullptr;
    QToolButton *m_zwischenablage = nullptr;
    QToolButton *m_feiertagskalender = nullptr;
    // how much the window grew when each open section was opened
    QHash<const SectionBox *, int> m_windowGrowth;
    QToolButton *m_drucken = nullptr;
    Section m_sections[3]{};
    // the label shown beside each field and the state box
    QHash<const QWidget *, QString> m_labels;

    QLabel *m_kalenderzahl = nullptr;
    QLabel *m_kalender = nullptr;
    std::optional<AdoptedCalendar> m_calendar;
    // set while the adopted count is written, which is no typed count
    bool m_adopting = false;
    std::optional<int> m_calculationYear;
};
