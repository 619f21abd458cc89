#pragma once

#include "calc/companyrate.h"
#include "core/pagecontent.h"
#include "ui/pages/checklimits.h"
#include "ui/pages/companyemployee.h"

#include <QList>
#include <QWidget>
#include <optional>

class CostLines;
class EmployeeTable;
class InputCheck;
class NumberEdit;
class QCheckBox;
class QGridLayout;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class RateBar;
class SectionBox;

// The page "Betrieb": what one billable hour of the company must cost so that the wages, the
// employer's costs, the overheads and the owner's pay are covered and a profit remains, after
// the chambers' scheme. The employees' figures come from their own pages; every change of an
// input recomputes the page, leaving an input checks it.
class CompanyPage : public QWidget
{
    Q_OBJECT

public:
    // Light: the inside is built when the page is first shown or its controls are first asked
    // for, so the start-up does not pay for a page the user may never open.
    explicit CompanyPage(InputCheck &check, QWidget *parent = nullptr);

    // Builds the page's controls now, once, and shows in them the content restored so far.
    void ensureBuilt();
    bool isBuilt() const { return m_scroll != nullptr; }

    // The document's employees, each worked out from the inputs of their pages.
    void setEmployees(const QList<CompanyEmployee> &employees);

    // The page's inputs (cost lines in rows), results and hints as one value, and back: the
    // inputs are set as if typed and left, so every check applies; an empty value gives the
    // page as it starts. Before the page is built, the value is kept as it came (its inputs and
    // lines, without results) and shown once the page is built.
    PageContent content() const;
    void restore(const PageContent &content);

    const calc::CompanyRate &rate() const { return m_rate; }
    // The Selbstkosten je Stunde as shown; 0 while there is no rate.
    double selbstkosten() const { return m_rate.selbstkosten; }

    // The controls, built first if need be.
    NumberEdit *le_BTR_Inhaberstunden() { return control(&CompanyPage::m_inhaberstunden); }
    NumberEdit *le_BTR_Wagnis() { return control(&CompanyPage::m_wagnis); }
    QCheckBox *cb_BTR_Kleinunternehmer() { return control(&CompanyPage::m_kleinunternehmer); }
    EmployeeTable *tw_BTR_Mitarbeiter() { return control(&CompanyPage::m_table); }
    CostLines *costLines() { return control(&CompanyPage::m_costs); }
    RateBar *pb_BTR_Balken() { return control(&CompanyPage::m_bar); }
    QToolButton *sb_BTR_Zwischenablage() { return control(&CompanyPage::m_zwischenablage); }
    QToolButton *sb_BTR_Drucken() { return control(&CompanyPage::m_drucken); }
    QScrollArea *scrollArea() { return control(&CompanyPage::m_scroll); }

    // Where the focus goes when the page is entered.
    QWidget *firstInput();

    // Recomputes every result from the fields as shown.
    void Betriebsstundensatz();

Q_SIGNALS:
    // The user asked for the pages of the employee at that index of the list.
    void employeeRequested(int index);
    // Its printer button was clicked.
    void printRequested();
    // The Selbstkosten je Stunde changed (as shown).
    void selbstkostenChanged(double selbstkosten);

protected:
    void showEvent(QShowEvent *event) override;

private:
    template <typename T> T *control(T *CompanyPage::*member)
    {
        ensureBuilt();
        return this->*member;
    }

    struct Check
    {
        NumberEdit *edit;
        CheckLimits limits;
    };

    SectionBox *addSection(const QString &name);
    NumberEdit *addField(QGridLayout *grid, int row, int column, const QString &name, bool result);
    void build();
    void rateFromPending();
    void buildMitarbeiter();
    void buildLohnnebenkosten();
    void buildGemeinkosten();
    void buildGewinn();
    void buildErgebnis();
    void checkField(NumberEdit *edit) const;
    void showRate();
    QList<NumberEdit *> inputs() const;
    QList<QPair<QString, NumberEdit *>> results() const;
    QStringList hintLines() const;
    void reset();
    void chainTabOrder();

    InputCheck &m_check;
    PageContent m_pending;                        // the content while the page is not built
    mutable std::optional<PageContent> m_content; // the built page's, until the next change
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QList<SectionBox *> m_sections;
    QList<Check> m_checks;
    QList<CompanyEmployee> m_employees;
    calc::CompanyRate m_rate;

    EmployeeTable *m_table = nullptr;
    NumberEdit *m_inhaberstunden = nullptr;
    NumberEdit *m_sozialversicherung = nullptr;
    NumberEdit *m_u1 = nullptr;
    NumberEdit *m_u2 = nullptr;
    NumberEdit *m_u3 = nullptr;
    NumberEdit *m_bg = nullptr;
    NumberEdit *m_urlaubsgeld = nullptr;
    NumberEdit *m_vl = nullptr;
    NumberEdit *m_altersversorgung = nullptr;
    CostLines *m_costs = nullptr;
    NumberEdit *m_unternehmerlohn = nullptr;
    NumberEdit *m_wagnis = nullptr;
    QCheckBox *m_kleinunternehmer = nullptr;

    NumberEdit *m_lohnsumme = nullptr;
    NumberEdit *m_bezahlt = nullptr;
    NumberEdit *m_verrechenbar = nullptr;
    NumberEdit *m_lnkProzent = nullptr;
    NumberEdit *m_mittellohn = nullptr;
    NumberEdit *m_lohnnebenkosten = nullptr;
    NumberEdit *m_gemeinkosten = nullptr;
    NumberEdit *m_zuschlag = nullptr;
    NumberEdit *m_selbstkosten = nullptr;
    NumberEdit *m_gewinn = nullptr;
    NumberEdit *m_netto = nullptr;
    NumberEdit *m_umsatzsteuer = nullptr;
    NumberEdit *m_brutto = nullptr;
    RateBar *m_bar = nullptr;
    QLabel *m_hinweis = nullptr;
    QLabel *m_kostendeckung = nullptr;
    QToolButton *m_zwischenablage = nullptr;
    QToolButton *m_drucken = nullptr;
};
