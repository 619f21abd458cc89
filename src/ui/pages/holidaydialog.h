#pragma once

#include "ui/pages/adoptedcalendar.h"

#include <QDialog>
#include <QList>
#include <QSize>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QVBoxLayout;

// The dialog "Feiertage eines Jahres" (`dlg_Feiertage`): the public holidays of one year in one
// federal state, each marked whether it falls on one of the employee's working weekdays, and
// how many do. Every change recomputes list and count at once; "Übernehmen" accepts the dialog
// with that count, Escape and "Abbrechen" reject it.
class HolidayDialog : public QDialog
{
    Q_OBJECT

public:
    // state: preset when it names a federal state exactly; arbeitstageProWoche: presets the
    // working weekdays; year: preset, kept within the years the holiday rules are known for.
    HolidayDialog(const QString &state, double arbeitstageProWoche, int year,
                  QWidget *parent = nullptr);

    // The holidays that fall on a working weekday, as "l_Anzahl" shows them.
    int holidaysOnWorkingDays() const { return m_onWorkingDays; }

    // Opens on a calendar adopted before: its year, state, regional holidays and weekdays.
    void reopenOn(const AdoptedCalendar &calendar);
    // What "Übernehmen" takes over: the choices as they stand and their count.
    AdoptedCalendar adopted() const;

    QSpinBox *sb_Jahr() const { return m_jahr; }
    QComboBox *cb_Land() const { return m_land; }
    QTreeWidget *lv_Feiertage() const { return m_liste; }
    QLabel *l_Anzahl() const { return m_anzahl; }
    QPushButton *b_Uebernehmen() const { return m_uebernehmen; }
    QPushButton *b_Abbrechen() const { return m_abbrechen; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    int listHeight(int rows) const;
    QGroupBox *buildRegional();
    QGroupBox *buildWorkingDays(double arbeitstageProWoche);
    void buildList();
    void rebuildRegionalOptions();
    void refresh();

    QSpinBox *m_jahr = nullptr;
    QComboBox *m_land = nullptr;
    QVBoxLayout *m_regionalLayout = nullptr;
    QLabel *m_keinRegional = nullptr;
    QList<QCheckBox *> m_regional;
    QList<QCheckBox *> m_tage; // Monday … Sunday
    QTreeWidget *m_liste = nullptr;
    QLabel *m_anzahl = nullptr;
    QPushButton *m_uebernehmen = nullptr;
    QPushButton *m_abbrechen = nullptr;
    int m_onWorkingDays = 0;
    QSize m_wanted; // list rows for the longest year
};
