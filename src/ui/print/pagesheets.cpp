#include "ui/print/pagesheets.h"

#include "widgets/numberedit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>

namespace {

// The page's controls, looked up by name; a control the page does not have is left out.
class PageReader
{
public:
    explicit PageReader(const QWidget *page) : m_page(page) {}

    NumberEdit *field(const char *name) const
    {
        return m_page->findChild<NumberEdit *>(QLatin1String(name));
    }

    // The label standing for a control: the one whose buddy it is, else the one of that name.
    QString labelOf(const QWidget *control, const char *labelName = nullptr) const
    {
        if (labelName) {
            if (const auto *label = m_page->findChild<QLabel *>(QLatin1String(labelName)))
                return label->text();
        }
        for (const QLabel *label : m_page->findChildren<QLabel *>()) {
            if (label->buddy() == control)
                return withoutMnemonic(label->text());
        }
        return QString();
    }

    QString caption(const char *boxName) const
    {
        const auto *box = m_page->findChild<QGroupBox *>(QLatin1String(boxName));
        return box ? withoutMnemonic(box->title()) : QString();
    }

    bool holdsValue(std::initializer_list<const char *> names) const
    {
        for (const char *name : names) {
            if (const NumberEdit *e = field(name); e && e->lenient() > 0)
                return true;
        }
        return false;
    }

    // An input row; nothing when the page has no such field.
    void input(QList<SheetRow> &rows, const char *name, const char *labelName = nullptr) const
    {
        if (const NumberEdit *e = field(name))
            rows.append({labelOf(e, labelName), {e->text()}, QString(), false});
    }

    void result(QList<SheetRow> &rows, const char *name, const QString &formula,
                const char *labelName = nullptr) const
    {
        if (const NumberEdit *e = field(name))
            rows.append({labelOf(e, labelName), {e->text()}, formula, true});
    }

    // The hints: the texts of the page's hint labels that say something.
    QStringList hints(std::initializer_list<const char *> names) const
    {
        QStringList texts;
        for (const char *name : names) {
            const auto *label = m_page->findChild<QLabel *>(QLatin1String(name));
            if (label && !label->text().trimmed().isEmpty())
                texts << label->text().trimmed();
        }
        return texts;
    }

    template <typename T> T *control(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }

private:
    static QString withoutMnemonic(QString text)
    {
        text.replace(QLatin1String("&&"), QLatin1String("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        return text;
    }

    const QWidget *m_page;
};

} // namespace

namespace PageSheets {

SheetContent downtime(const QWidget *page)
{
    const PageReader p(page);
    SheetContent sheet;
    sheet.pageName = QStringLiteral("Ausfallfaktoren");

    SheetSection arbeitszeit{p.caption("gb_GKF_Arbeitszeit"), {}, {}};
    p.input(arbeitszeit.rows, "le_GKF_Wochenstunden");
    p.input(arbeitszeit.rows, "le_GKF_Arbeitstage");
    p.result(arbeitszeit.rows, "le_GKF_Stunden_Tag",
             QStringLiteral("Stunden pro Woche geteilt durch Arbeitstage pro Woche"));
    sheet.sections << arbeitszeit;

    if (p.holdsValue({"le_GKF_Urlaubstage", "le_GKF_Krank"})) {
        SheetSection urlaub{p.caption("gb_GKF_Urlaub"), {}, {}};
        p.input(urlaub.rows, "le_GKF_Urlaubstage");
        p.input(urlaub.rows, "le_GKF_Krank");
        sheet.sections << urlaub;
    }
    if (p.holdsValue({"le_GKF_Schulwochen", "le_GKF_Schultage"})) {
        SheetSection schule{p.caption("gb_GKF_Schule"), {}, {}};
        p.input(schule.rows, "le_GKF_Schulwochen");
        p.input(schule.rows, "le_GKF_Schultage");
        sheet.sections << schule;
    }
    const auto *state = p.control<QComboBox>("cb_GKF_Bundesland");
    const QString stateText = state ? state->currentText().trimmed() : QString();
    if (!stateText.isEmpty() || p.holdsValue({"le_GKF_Feiertage"})) {
        SheetSection feiertage{p.caption("gb_GKF_Feiertage"), {}, {}};
        if (!stateText.isEmpty())
            feiertage.rows.append({p.labelOf(state), {stateText}, QString(), false});
        p.input(feiertage.rows, "le_GKF_Feiertage");
        p.result(feiertage.rows, "le_GKF_Feiertage_Stunden",
                 QStringLiteral("Feiertage mal Stunden pro Tag"));
        sheet.sections << feiertage;
    }

    SheetSection ergebnis{p.caption("gb_GKF_Ergebnis"), {}, {}};
    p.result(ergebnis.rows, "le_GKF_Gesamtstunden",
             QStringLiteral("Stunden pro Woche mal 52 Wochen: alle bezahlten Stunden des Jahres"));
    p.result(ergebnis.rows, "le_GKF_Produktiv_Urlaub",
             QStringLiteral("Gesamtstunden pro Jahr, davon abgezogen: Stunden pro Tag mal "
                            "Urlaubstage, Stunden pro Tag mal Krankheitstage, Schulwochen mal "
                            "Stunden pro Woche, Schultage mal Stunden pro Tag und die "
                            "Feiertagsstunden"));
    p.input(ergebnis.rows, "le_GKF_verrechnet");
    p.result(ergebnis.rows, "le_GKF_Produktivverhaeltnis",
             QStringLiteral("verrechnete Stunden mal 100 geteilt durch Stunden pro Woche"));
    p.result(ergebnis.rows, "le_GKF_Produktivstunden",
             QStringLiteral("Produktivstunden mal Produktivverhältnis geteilt durch 100"));
    p.result(ergebnis.rows, "le_GKF_Ausfallfaktor",
             QStringLiteral("100 minus verrechenbare Stunden mal 100 geteilt durch "
                            "Gesamtstunden; solange keine Stunden verrechenbar sind, 100 minus "
                            "Produktivstunden mal 100 geteilt durch Gesamtstunden"));
    p.result(ergebnis.rows, "le_GKF_Unproduktivstunden",
             QStringLiteral("Produktivstunden minus verrechenbare Stunden"));
    p.result(ergebnis.rows, "le_GKF_Zuschlag",
             QStringLiteral("Ausfallfaktor mal 100 geteilt durch (100 minus Ausfallfaktor): "
                            "der Ausfallfaktor umgerechnet in den Zuschlag, den die "
                            "verrechenbaren Stunden tragen müssen"));
    sheet.sections << ergebnis;
    return sheet;
}

SheetContent hourlyRate(const QWidget *page)
{
    const PageReader p(page);
    SheetContent sheet;
    sheet.pageName = QStringLiteral("Stundenlohnberechnung");

    SheetSection lohn{QStringLiteral("Stundenlohn"), {}, {}};
    p.input(lohn.rows, "le_SLB_Bruttolohn", "l_SLB_Bruttolohn");
    p.input(lohn.rows, "le_SLB_Wochenstunden", "l_SLB_Wochenstunden");
    p.result(lohn.rows, "le_SLB_Stundenlohn",
             QStringLiteral("Bruttolohn geteilt durch die Arbeitsstunden eines Monats "
                            "(Wochenarbeitsstunden mal 52 Wochen geteilt durch 12 Monate)"),
             "l_SLB_Stundenlohn");
    sheet.sections << lohn;

    // the column heads as the page shows them, and only the rows that hold a value
    const auto *euroHead = p.control<QLabel>("Label1");
    const auto *prozentHead = p.control<QLabel>("Label2");
    SheetSection zuschlaege{QStringLiteral("Zuschläge"),
                            {euroHead ? euroHead->text() : QStringLiteral("Euro"),
                             prozentHead ? prozentHead->text() : QStringLiteral("%")},
                            {}};
    for (const char *row : {"Ausfall", "Sozial", "Sach", "Gewinn"}) {
        const QByteArray base = QByteArrayLiteral("le_SLB_") + row;
        const QByteArray euroName = base + "_E";
        const QByteArray prozentName = base + "_P";
        const QByteArray labelName = QByteArrayLiteral("l_SLB_") + row;
        const NumberEdit *euro = p.field(euroName.constData());
        const NumberEdit *prozent = p.field(prozentName.constData());
        if (!euro || !prozent || !p.holdsValue({euroName.constData(), prozentName.constData()}))
            continue;
        zuschlaege.rows.append({p.labelOf(euro, labelName.constData()),
                                {euro->text(), prozent->text()},
                                QString(),
                                false});
    }
    if (!zuschlaege.rows.isEmpty())
        sheet.sections << zuschlaege;

    SheetSection satz{QStringLiteral("Verrechnungssatz"), {}, {}};
    p.result(satz.rows, "le_SLB_Verrechnungssatz",
             QStringLiteral("Stundenlohn plus alle Euro-Beträge plus für jeden Prozentsatz "
                            "Stundenlohn mal Prozentsatz geteilt durch 100; jeder Prozentsatz "
                            "bezieht sich allein auf den Stundenlohn"),
             "l_SLB_Verrechnungssatz");
    sheet.sections << satz;

    sheet.hints = p.hints({"l_SLB_Mindestlohn"});
    return sheet;
}

SheetContent vacation(const QWidget *page)
{
    const PageReader p(page);
    SheetContent sheet;
    sheet.pageName = QStringLiteral("Urlaub");

    SheetSection eingaben{QStringLiteral("Zeitraum und Arbeitstage"), {}, {}};
    p.input(eingaben.rows, "le_U_Standard");
    p.input(eingaben.rows, "le_U_SollTage");
    p.input(eingaben.rows, "le_U_IstTage_MA");
    for (const char *name : {"dtp_U_Start", "dtp_U_beschaeftigt_bis"}) {
        if (const auto *date = p.control<QDateEdit>(name))
            eingaben.rows.append({p.labelOf(date), {date->text()}, QString(), false});
    }
    if (const auto *schwerb = p.control<QAbstractButton>("cb_U_Schwerb"))
        eingaben.rows.append(
            {schwerb->text(),
             {schwerb->isChecked() ? QStringLiteral("ja") : QStringLiteral("nein")},
             QString(),
             false});
    sheet.sections << eingaben;

    SheetSection ergebnis{QStringLiteral("Ergebnis"), {}, {}};
    p.result(ergebnis.rows, "le_U_Monate",
             QStringLiteral("die Monate von „eingestellt am“ bis „beschäftigt bis“: der erste "
                            "Monat zählt bei einem Beginn bis zum 14., der letzte bei einer "
                            "Beschäftigung mindestens bis zum 15."));
    p.result(ergebnis.rows, "le_U_Anspruch",
             QStringLiteral("Urlaub (Standard) geteilt durch Arbeitstage/Woche mal Arbeitstage "
                            "(MA), dies mal Monate geteilt durch 12; mit Häkchen bei "
                            "„Schwerbehinter nach §208“ 5 Tage dazu; nach jedem Schritt auf zwei "
                            "Nachkommastellen gerundet"));
    p.result(ergebnis.rows, "le_U_Summe",
             QStringLiteral("Summe der Zeiträume, die mit dem Plus-Knopf übernommen wurden"));
    sheet.sections << ergebnis;

    sheet.hints = p.hints({"l_U_Mindesturlaub"});
    return sheet;
}

} // namespace PageSheets
