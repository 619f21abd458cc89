#pragma once

#include "core/pagecontent.h"
#include "core/settings.h"
#include "ui/pages/checklimits.h"
#include "ui/pages/ondemandpage.h"

#include <QHash>
#include <array>

class InputCheck;
class NumberEdit;
class QCheckBox;
class QLabel;
class QSpinBox;
class QToolButton;

// The page "Stundenlohnberechnung": the hourly wage from the monthly gross wage and the weekly
// hours, and the billing rate from the wage and four surcharges, each in Euro or in percent.
// There is no compute button: leaving a field recomputes. Built when first needed.
class HourlyRatePage : public OnDemandPage
{
    Q_OBJECT

public:
    HourlyRatePage(InputCheck &check, const StartupSettings &settings, QWidget *parent = nullptr);

    NumberEdit *le_SLB_Bruttolohn() const { return whenBuilt(m_bruttolohn); }
    NumberEdit *le_SLB_Wochenstunden() const { return whenBuilt(m_wochenstunden); }
    NumberEdit *le_SLB_Stundenlohn() const { return whenBuilt(m_stundenlohn); }
    NumberEdit *le_SLB_Verrechnungssatz() const { return whenBuilt(m_verrechnungssatz); }
    QToolButton *sb_SLB_Zwischenablage() const { return whenBuilt(m_zwischenablage); }
    QToolButton *sb_SLB_Drucken() const { return whenBuilt(m_drucken); }
    QCheckBox *cb_nur_ein_Feld() const { return whenBuilt(m_nurEinFeld); }
    QLabel *l_SLB_Mindestlohn() const { return whenBuilt(m_mindestlohn); }
    QCheckBox *cb_SLB_Azubi() const { return whenBuilt(m_azubi); }
    QSpinBox *sb_SLB_Ausbildungsjahr() const { return whenBuilt(m_ausbildungsjahr); }
    QSpinBox *sb_SLB_Ausbildungsbeginn() const { return whenBuilt(m_ausbildungsbeginn); }
    QCheckBox *cb_SLB_Tarif() const { return whenBuilt(m_tarif); }

protected:
    // The page as one value: its inputs as shown in Tab order (the box "pro Bereich nur Euro
    // oder %", then the trainee's boxes), its results, the minimum-wage or trainee hint while it
    // says something, and a line for each percentage that its check refused.
    PageContent builtContent() const override;
    // Sets the box "pro Bereich nur Euro oder %" and the trainee's boxes first, as they govern the
    // rows and the hint, then enters the fields in Tab order as the user types and leaves each
    // one; results and hint follow.
    void restoreBuilt(const PageContent &content) override;

public:
    // The weekly hours handed over from the page "Ausfallfaktoren": the hourly wage, and with it
    // the billing rate, follow at once, as when the field is left.
    void takeWeeklyHours(const QString &hours);
    // The weekly hours handed to the page "Ausfallfaktoren" on a page change: the shown text
    // while it holds more than zero hours, else empty.
    QString weeklyHoursToHandOver() const;
    // The Ausfallfaktoren percentage taken over from the downtime page: set into its field and
    // handled as if the user had typed it and left the field.
    void takeOverAusfallProzent(const QString &prozent);
    // The focus on the first input, as on entering the page.
    void focusFirstInput();

    // The company's Selbstkosten je Stunde (0 while the page "Betrieb" has none): while the
    // billing rate lies below it, the line l_SLB_Kostendeckung says so.
    void setSelbstkosten(double selbstkosten);
    QLabel *l_SLB_Kostendeckung() const { return whenBuilt(m_kostendeckung); }
    // The year the page calculates for: the minimum-wage and trainee lines take the rates in
    // force then. The menu bar's calculation year, else the year of the clock.
    void setCalculationYear(int year);
    int calculationYear() const;

protected:
    // Enter in an input field moves on like Tab.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void build() override;
    void applyKeptSettings() override;

private:
    // Writes the billing rate from the shown hourly wage and the eight surcharge fields.
    void f_Berechnen();
    // Editable look (true), or set aside (false): silver and the value reset to zero.
    void p_bearbeiten(NumberEdit *kEdit, bool boBearbeiten);

    // Handlers.
    void le_SLB_BruttolohnExit();
    void le_SLB_WochenstundenExit();
    void le_SLB_StundenlohnChange();
    void le_SLB_Ausfall_EChange();
    void le_SLB_Ausfall_EExit();
    void le_SLB_Sozial_EExit();
    void le_SLB_Sach_EExit();
    void le_SLB_Gewinn_EExit();
    void le_SLB_Ausfall_PExit();
    void le_SLB_Sozial_PExit();
    void le_SLB_Sach_PExit();
    void le_SLB_Gewinn_PExit();
    void sb_SLB_ZwischenablageClick();
    // The hint below the hourly wage: for a trainee the statutory minimum pay of trainees, for
    // anyone else the minimum wage of today's date, from the exact hourly wage.
    void p_Mindestlohn();
    // The trainee's boxes open while "Auszubildende(r)" is ticked; the hint follows.
    void cb_SLB_AzubiClick();

    enum Bereich { Ausfall, Sozial, Sach, Gewinn };

    // One surcharge row: its Euro and % field and their input-check thresholds.
    struct Row
    {
        NumberEdit *euro = nullptr;
        NumberEdit *prozent = nullptr;
        CheckLimits euroLimits{};
        CheckLimits prozentLimits{};
    };

    // A percentage that its own check refuses ("Unmöglich?") is left out of the billing rate
    // until it is corrected, whichever field is left next.
    bool refused(const Row &row) const;
    void buildLayout();
    void buildTraineeBoxes();
    QLayout *traineeLayout();
    void nameForScreenReaders();
    void connectHandlers();
    NumberEdit *addInput(NumberEdit *field);
    QLabel *addLabel(const QString &name, const QString &text);

    void runExit(void (HourlyRatePage::*handler)());
    void recomputeWage();
    void euroExit(Bereich bereich);
    void prozentExit(Bereich bereich);
    bool check(NumberEdit *field, CheckLimits limits);

    InputCheck &m_check;
    const StartupSettings &m_settings;
    NumberEdit *m_bruttolohn = nullptr;
    NumberEdit *m_wochenstunden = nullptr;
    NumberEdit *m_stundenlohn = nullptr;
    QToolButton *m_zwischenablage = nullptr;
    QLabel *m_mindestlohn = nullptr;
    QCheckBox *m_azubi = nullptr;
    QSpinBox *m_ausbildungsjahr = nullptr;
    QSpinBox *m_ausbildungsbeginn = nullptr;
    QCheckBox *m_tarif = nullptr;
    QLabel *m_kostendeckung = nullptr;
    double m_selbstkosten = 0;
    void showKostendeckung();
    QToolButton *m_drucken = nullptr;
    QCheckBox *m_nurEinFeld = nullptr;
    std::array<Row, 4> m_rows;
    std::array<QLabel *, 4> m_rowLabels{};
    NumberEdit *m_verrechnungssatz = nullptr;
    bool m_inExit = false;
    int m_calculationYear = 0;     // 0: the year of the clock
    bool m_mindestlohnDue = false; // the year changed while the page was not built
    // the label shown beside each field
    QHash<const QWidget *, QString> m_labels;
};
