#include "ui/pages/companypage.h"

#include "calc/numbers.h"
#include "ui/pages/checklimits.h"
#include "ui/pages/costlines.h"
#include "ui/pages/employeetable.h"
#include "ui/pages/ratebar.h"
#include "ui/print/printbutton.h"
#include "widgets/accessibility.h"
#include "widgets/errorreport.h"
#include "widgets/icons.h"
#include "widgets/inputcheck.h"
#include "widgets/look.h"
#include "widgets/numberedit.h"
#include "widgets/sectionbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString money(double value)
{
    return QString::fromStdString(
        calc::shownText(calc::numberText(value), 2, calc::FieldKind::Money));
}

QGridLayout *fieldGrid(QWidget *parent)
{
    auto *grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return grid;
}

QLabel *hintLabel(const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    look::setTextColor(label, look::darkRed);
    return label;
}

} // namespace

CompanyPage::CompanyPage(InputCheck &check, QWidget *parent) : QWidget(parent), m_check(check)
{
    setObjectName(QStringLiteral("stp_Betrieb"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("sa_Betrieb"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes to the fields; the page follows the focus and the wheel
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_scroll);
    auto *inner = new QWidget;
    m_layout = new QVBoxLayout(inner);
    m_layout->setContentsMargins(4, 4, 4, 4);
    m_layout->setSpacing(2);

    buildMitarbeiter();
    buildLohnnebenkosten();
    buildGemeinkosten();
    buildGewinn();
    buildErgebnis();
    m_layout->addStretch(1);
    m_scroll->setWidget(inner);

    for (NumberEdit *e : inputs())
        onEvent(e, &NumberEdit::changed, this, [this] { Betriebsstundensatz(); });
    for (const Check &c : std::as_const(m_checks))
        onEvent(c.edit, &NumberEdit::exited, this, [this, e = c.edit] { checkField(e); });
    onEvent(m_costs, &CostLines::changed, this, [this] { Betriebsstundensatz(); });
    connect(m_costs, &CostLines::amountLeft, this, [this](NumberEdit *e) {
        ErrorReport::guarded([&] {
            m_check.checkAmount(e, checklimits::costLine.doubtful,
                                checklimits::costLine.impossible);
        });
    });
    onEvent(m_kleinunternehmer, &QCheckBox::toggled, this, [this] { Betriebsstundensatz(); });
    connect(m_table, &EmployeeTable::switchRequested, this, &CompanyPage::employeeRequested);
    onEvent(m_zwischenablage, &QToolButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(m_netto->text()); });

    // a field that takes the focus is scrolled into view, also when Tab reaches it
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_scroll->widget()->isAncestorOf(now))
            m_scroll->ensureWidgetVisible(now, 10, 30);
    });
    chainTabOrder();
    accessibility::nameControlsIn(this);
    Betriebsstundensatz();
}

// Tab goes through the inputs from top to bottom, the cost lines name by amount; results take
// the focus by a click alone.
void CompanyPage::chainTabOrder()
{
    QList<QWidget *> chain{
        m_inhaberstunden,  m_sozialversicherung, m_bg, m_u1, m_u2, m_u3, m_urlaubsgeld, m_vl,
        m_altersversorgung};
    for (int i = 0; i < m_costs->count(); ++i)
        chain << m_costs->nameAt(i) << m_costs->amountAt(i);
    chain << m_costs->addButton() << m_unternehmerlohn << m_wagnis << m_kleinunternehmer;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

SectionBox *CompanyPage::addSection(const QString &name, const QString &caption)
{
    auto *box = new SectionBox(name, caption, true);
    box->setToolTip(QStringLiteral("Abschnitt auf- und zuklappen"));
    box->setChecked(true);
    box->open(0);
    // clicked, not toggled: only the user's clicks
    onEvent(box, &QGroupBox::clicked, this, [box] {
        if (box->isChecked())
            box->open(0);
        else
            box->collapse();
    });
    m_layout->addWidget(box);
    m_sections.append(box);
    return box;
}

NumberEdit *CompanyPage::addField(QGridLayout *grid, int row, int column, const QString &name,
                                  const QString &label, bool money, bool result,
                                  const QString &hint)
{
    auto *field = new NumberEdit(name, 2, money ? calc::FieldKind::Money : calc::FieldKind::Decimal,
                                 result ? NumberEdit::Role::Result : NumberEdit::Role::Input);
    field->setTextColor(look::navy);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!hint.isEmpty())
        field->setToolTip(hint);
    if (result)
        field->setFocusPolicy(Qt::ClickFocus);
    auto *caption = new QLabel(label);
    caption->setObjectName(QStringLiteral("l_") + name.mid(3));
    look::setTextColor(caption, look::navy);
    caption->setBuddy(field);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(caption, row, column);
    grid->addWidget(field, row + 1, column);
    return field;
}

void CompanyPage::buildMitarbeiter()
{
    SectionBox *box =
        addSection(QStringLiteral("gb_BTR_Mitarbeiter"), QStringLiteral("Produktive Mitarbeiter"));
    auto *layout = new QVBoxLayout(box->content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_table = new EmployeeTable;
    layout->addWidget(m_table);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    m_inhaberstunden =
        addField(grid, 0, 0, QStringLiteral("le_BTR_Inhaberstunden"),
                 QStringLiteral("verrechenbare Stunden des Inhabers pro Jahr"), false, false,
                 QStringLiteral("Wie viele Stunden im Jahr stellt der Inhaber selbst Kunden in "
                                "Rechnung?"));
    m_checks.append({m_inhaberstunden, checklimits::ownerHours});
    m_kostendeckung = hintLabel(QStringLiteral("l_BTR_Kostendeckung"));
    layout->addWidget(m_kostendeckung);
    m_kostendeckung->hide();
}

void CompanyPage::buildLohnnebenkosten()
{
    SectionBox *box =
        addSection(QStringLiteral("gb_BTR_Lohnnebenkosten"), QStringLiteral("Lohnnebenkosten"));
    QGridLayout *grid = fieldGrid(box->content());
    const QString share = QStringLiteral("in % der Lohnsumme");
    m_sozialversicherung = addField(
        grid, 0, 0, QStringLiteral("le_BTR_Sozialversicherung"),
        QStringLiteral("Sozialversicherung (Arbeitgeberanteil) in %"), false, false,
        QStringLiteral("Kranken-, Renten-, Arbeitslosen- und Pflegeversicherung, ") + share);
    m_bg = addField(grid, 0, 1, QStringLiteral("le_BTR_Berufsgenossenschaft"),
                    QStringLiteral("Berufsgenossenschaft in %"), false, false, share);
    m_u1 = addField(grid, 2, 0, QStringLiteral("le_BTR_U1"), QStringLiteral("Umlage U1 in %"),
                    false, false, QStringLiteral("Entgeltfortzahlung bei Krankheit, ") + share);
    m_u2 = addField(grid, 2, 1, QStringLiteral("le_BTR_U2"), QStringLiteral("Umlage U2 in %"),
                    false, false, QStringLiteral("Mutterschaft, ") + share);
    m_u3 = addField(grid, 4, 0, QStringLiteral("le_BTR_U3"), QStringLiteral("Umlage U3 in %"),
                    false, false, QStringLiteral("Insolvenzgeld, ") + share);
    const QString perYear = QStringLiteral("€ pro Jahr, für alle Mitarbeiter zusammen");
    m_urlaubsgeld =
        addField(grid, 6, 0, QStringLiteral("le_BTR_Urlaubsgeld"),
                 QStringLiteral("Urlaubs- und Weihnachtsgeld pro Jahr"), true, false, perYear);
    m_vl = addField(grid, 6, 1, QStringLiteral("le_BTR_VL"),
                    QStringLiteral("vermögenswirksame Leistungen pro Jahr"), true, false, perYear);
    m_altersversorgung =
        addField(grid, 8, 0, QStringLiteral("le_BTR_Altersversorgung"),
                 QStringLiteral("betriebliche Altersversorgung pro Jahr"), true, false, perYear);
    for (NumberEdit *e : {m_sozialversicherung, m_bg, m_u1, m_u2, m_u3})
        m_checks.append({e, checklimits::employerShare});
}

void CompanyPage::buildGemeinkosten()
{
    SectionBox *box =
        addSection(QStringLiteral("gb_BTR_Gemeinkosten"), QStringLiteral("Gemeinkosten pro Jahr"));
    auto *layout = new QVBoxLayout(box->content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *head = new QHBoxLayout;
    for (const QString &text : {QStringLiteral("Bezeichnung"), QStringLiteral("€ pro Jahr")}) {
        auto *label = new QLabel(text);
        look::setTextColor(label, look::navy);
        head->addWidget(label, text == QStringLiteral("Bezeichnung") ? 3 : 2);
    }
    head->addSpacing(24);
    layout->addLayout(head);
    m_costs = new CostLines;
    layout->addWidget(m_costs);
    auto *grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    m_unternehmerlohn =
        addField(grid, 0, 0, QStringLiteral("le_BTR_Unternehmerlohn"),
                 QStringLiteral("kalkulatorischer Unternehmerlohn pro Jahr"), true, false,
                 QStringLiteral("Was der Inhaber für seine Arbeit als Gehalt ansetzt, € pro Jahr"));
}

void CompanyPage::buildGewinn()
{
    SectionBox *box =
        addSection(QStringLiteral("gb_BTR_Gewinn"), QStringLiteral("Wagnis und Gewinn"));
    QGridLayout *grid = fieldGrid(box->content());
    m_wagnis = addField(grid, 0, 0, QStringLiteral("le_BTR_Wagnis"),
                        QStringLiteral("Wagnis und Gewinn in % der Selbstkosten"), false, false);
    m_checks.append({m_wagnis, checklimits::companyProfit});
    m_kleinunternehmer = new QCheckBox(QStringLiteral("Kleinunternehmer (§ 19 UStG)"));
    m_kleinunternehmer->setObjectName(QStringLiteral("cb_BTR_Kleinunternehmer"));
    m_kleinunternehmer->setToolTip(QStringLiteral("Ohne Umsatzsteuer rechnen"));
    look::setTextColor(m_kleinunternehmer, look::navy);
    grid->addWidget(m_kleinunternehmer, 1, 1);
}

void CompanyPage::buildErgebnis()
{
    SectionBox *box = addSection(QStringLiteral("gb_BTR_Ergebnis"), QStringLiteral("Ergebnis"));
    auto *layout = new QVBoxLayout(box->content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *gridHolder = new QWidget;
    QGridLayout *grid = fieldGrid(gridHolder);
    layout->addWidget(gridHolder);
    m_lohnsumme = addField(grid, 0, 0, QStringLiteral("le_BTR_Lohnsumme"),
                           QStringLiteral("Lohnsumme pro Jahr"), true, true,
                           QStringLiteral("Summe der Bruttolöhne × 12"));
    m_lnkProzent = addField(grid, 0, 1, QStringLiteral("le_BTR_Lohnnebenkosten_Prozent"),
                            QStringLiteral("Lohnnebenkosten in %"), false, true,
                            QStringLiteral("Sozialversicherung + U1 + U2 + U3 + "
                                           "Berufsgenossenschaft"));
    m_bezahlt = addField(grid, 2, 0, QStringLiteral("le_BTR_bezahlte_Stunden"),
                         QStringLiteral("bezahlte Stunden pro Jahr"), true, true,
                         QStringLiteral("Summe der Wochenstunden × 52"));
    m_verrechenbar = addField(grid, 2, 1, QStringLiteral("le_BTR_verrechenbare_Stunden"),
                              QStringLiteral("verrechenbare Stunden pro Jahr"), true, true,
                              QStringLiteral("Summe der verrechenbaren Stunden und die des "
                                             "Inhabers"));
    m_mittellohn =
        addField(grid, 4, 0, QStringLiteral("le_BTR_Mittellohn"), QStringLiteral("Mittellohn"),
                 true, true, QStringLiteral("Lohnsumme / bezahlte Stunden"));
    m_lohnnebenkosten =
        addField(grid, 4, 1, QStringLiteral("le_BTR_Lohnnebenkosten"),
                 QStringLiteral("Lohnnebenkosten je Stunde"), true, true,
                 QStringLiteral("(Lohnsumme × (1 + Lohnnebenkosten-%) + tarifliche Leistungen) / "
                                "verrechenbare Stunden − Mittellohn"));
    m_gemeinkosten = addField(grid, 6, 0, QStringLiteral("le_BTR_Gemeinkosten"),
                              QStringLiteral("Gemeinkosten je Stunde"), true, true,
                              QStringLiteral("(Gemeinkosten + Unternehmerlohn) / verrechenbare "
                                             "Stunden"));
    m_zuschlag = addField(grid, 6, 1, QStringLiteral("le_BTR_Gemeinkostenzuschlag"),
                          QStringLiteral("Gemeinkostenzuschlag in %"), false, true,
                          QStringLiteral("(Gemeinkosten + Unternehmerlohn) / Lohnkosten × 100"));
    m_selbstkosten = addField(grid, 8, 0, QStringLiteral("le_BTR_Selbstkosten"),
                              QStringLiteral("Selbstkosten je Stunde"), true, true,
                              QStringLiteral("Mittellohn + Lohnnebenkosten + Gemeinkosten"));
    m_gewinn =
        addField(grid, 8, 1, QStringLiteral("le_BTR_Gewinn"), QStringLiteral("Gewinn je Stunde"),
                 true, true, QStringLiteral("Selbstkosten × Wagnis und Gewinn / 100"));
    m_netto = addField(grid, 10, 0, QStringLiteral("le_BTR_Netto"),
                       QStringLiteral("Stundenverrechnungssatz netto"), true, true,
                       QStringLiteral("Selbstkosten + Gewinn"));
    m_umsatzsteuer = addField(grid, 10, 1, QStringLiteral("le_BTR_Umsatzsteuer"),
                              QStringLiteral("Umsatzsteuer 19 %"), true, true);
    m_brutto = addField(grid, 12, 0, QStringLiteral("le_BTR_Brutto"),
                        QStringLiteral("Stundenverrechnungssatz brutto"), true, true,
                        QStringLiteral("netto + Umsatzsteuer"));

    m_zwischenablage = new QToolButton;
    m_zwischenablage->setObjectName(QStringLiteral("sb_BTR_Zwischenablage"));
    m_zwischenablage->setToolTip(QStringLiteral("In die Zwischenablage kopieren."));
    m_zwischenablage->setIcon(look::clipboardIcon());
    m_zwischenablage->setAutoRaise(true);
    m_zwischenablage->setFocusPolicy(Qt::NoFocus);
    m_drucken = makePrintButton(QStringLiteral("sb_BTR_Drucken"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addStretch(1);
    buttons->addWidget(m_zwischenablage);
    buttons->addWidget(m_drucken);
    grid->addLayout(buttons, 13, 1);

    m_bar = new RateBar;
    layout->addWidget(m_bar);
    m_hinweis = hintLabel(QStringLiteral("l_BTR_Hinweis"));
    layout->addWidget(m_hinweis);
}

QWidget *CompanyPage::firstInput() const
{
    return m_inhaberstunden;
}

QList<NumberEdit *> CompanyPage::inputs() const
{
    return {
        m_inhaberstunden,   m_sozialversicherung, m_bg,    m_u1, m_u2, m_u3, m_urlaubsgeld, m_vl,
        m_altersversorgung, m_unternehmerlohn,    m_wagnis};
}

QList<QPair<QString, NumberEdit *>> CompanyPage::results() const
{
    QList<QPair<QString, NumberEdit *>> list;
    for (NumberEdit *e : {m_lohnsumme, m_lnkProzent, m_bezahlt, m_verrechenbar, m_mittellohn,
                          m_lohnnebenkosten, m_gemeinkosten, m_zuschlag, m_selbstkosten, m_gewinn,
                          m_netto, m_umsatzsteuer, m_brutto}) {
        const auto *label = findChild<QLabel *>(QStringLiteral("l_") + e->objectName().mid(3));
        list.append({label ? label->text() : QString(), e});
    }
    return list;
}

void CompanyPage::checkField(NumberEdit *edit) const
{
    for (const Check &c : m_checks) {
        if (c.edit == edit) {
            m_check.p_Eingabe_Prüfen(edit, c.limits.doubtful, c.limits.impossible);
            return;
        }
    }
}

void CompanyPage::setEmployees(const QList<CompanyEmployee> &employees)
{
    // entering the page hands the list over each time; mostly nothing has changed
    if (employees == m_employees && m_table->rowCount() == employees.size())
        return;
    m_employees = employees;
    m_table->setEmployees(employees);
    Betriebsstundensatz();
}

void CompanyPage::Betriebsstundensatz()
{
    calc::CompanyInputs in;
    for (const CompanyEmployee &e : std::as_const(m_employees))
        in.employees.push_back(e.figures);
    in.unternehmerStunden = m_inhaberstunden->lenient();
    in.sozialversicherung = m_sozialversicherung->lenient();
    in.umlageU1 = m_u1->lenient();
    in.umlageU2 = m_u2->lenient();
    in.umlageU3 = m_u3->lenient();
    in.berufsgenossenschaft = m_bg->lenient();
    in.urlaubsWeihnachtsgeld = m_urlaubsgeld->lenient();
    in.vermoegenswirksam = m_vl->lenient();
    in.altersversorgung = m_altersversorgung->lenient();
    in.gemeinkosten = m_costs->amounts();
    in.unternehmerlohn = m_unternehmerlohn->lenient();
    in.wagnisGewinn = m_wagnis->lenient();
    in.kleinunternehmer = m_kleinunternehmer->isChecked();
    const double before = m_rate.selbstkosten;
    m_rate = calc::Betriebsstundensatz(in);
    showRate();
    if (m_rate.selbstkosten != before)
        Q_EMIT selbstkostenChanged(m_rate.selbstkosten);
}

void CompanyPage::showRate()
{
    const calc::CompanyRate &r = m_rate;
    m_lohnsumme->setNumber(r.lohnsumme);
    m_lnkProzent->setNumber(r.lohnnebenkostenProzent);
    m_bezahlt->setNumber(r.bezahlteStunden);
    m_verrechenbar->setNumber(r.verrechenbareStunden);
    m_mittellohn->setNumber(r.mittellohn);
    m_lohnnebenkosten->setNumber(r.lohnnebenkosten);
    m_gemeinkosten->setNumber(r.gemeinkosten);
    m_zuschlag->setNumber(r.gemeinkostenzuschlag);
    m_selbstkosten->setNumber(r.selbstkosten);
    m_gewinn->setNumber(r.gewinn);
    m_netto->setNumber(r.netto);
    m_umsatzsteuer->setNumber(r.umsatzsteuer);
    m_brutto->setNumber(r.brutto);
    m_umsatzsteuer->setToolTip(r.netto > 0 && m_kleinunternehmer->isChecked()
                                   ? QStringLiteral("Kleinunternehmer: keine Umsatzsteuer")
                                   : QStringLiteral("netto × 19 %"));

    RateSplit split;
    for (int i = 0; i < 4; ++i) {
        split.euro[i] = r.part(calc::RatePart(i));
        split.percent[i] = r.anteile[i];
    }
    m_bar->setSplit(split);

    QStringList notes;
    for (const std::string &n : r.notes)
        notes << QString::fromStdString(n);
    m_hinweis->setText(notes.join(QLatin1Char('\n')));
    m_hinweis->setVisible(!notes.isEmpty());

    QStringList below;
    if (r.selbstkosten > 0) {
        for (const CompanyEmployee &e : std::as_const(m_employees)) {
            if (e.verrechnungssatz > 0 && e.verrechnungssatz < r.selbstkosten)
                below << QStringLiteral("%1 (%2 €): Der Verrechnungssatz deckt die Kosten nicht: "
                                        "Selbstkosten %3 € je Stunde")
                             .arg(e.name, money(e.verrechnungssatz), money(r.selbstkosten));
        }
    }
    m_kostendeckung->setText(below.join(QLatin1Char('\n')));
    m_kostendeckung->setVisible(!below.isEmpty());
}

QStringList CompanyPage::hintLines() const
{
    QStringList lines;
    for (const QLabel *label : {m_kostendeckung, m_hinweis}) {
        if (!label->text().isEmpty())
            lines << label->text().split(QLatin1Char('\n'));
    }
    return lines;
}

PageContent CompanyPage::content() const
{
    PageContent c;
    c.page = QStringLiteral("betrieb");
    for (NumberEdit *e : inputs()) {
        const auto *label = findChild<QLabel *>(QStringLiteral("l_") + e->objectName().mid(3));
        c.inputs.append(
            {e->objectName(), label ? label->text() : QString(), ContentKind::Number, e->text()});
    }
    c.inputs.append({m_kleinunternehmer->objectName(), m_kleinunternehmer->text(),
                     ContentKind::Check,
                     m_kleinunternehmer->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    for (const SectionBox *box : m_sections)
        c.inputs.append({box->objectName(), box->title(), ContentKind::Section,
                         box->isCollapsed() ? QStringLiteral("0") : QStringLiteral("1")});
    c.rows = m_costs->rows();
    for (const auto &[label, e] : results())
        c.results.append({e->objectName(), label, ContentKind::Number, e->text()});
    for (const QString &line : hintLines())
        c.hints.append({QStringLiteral("l_BTR_Hinweis"), QString(), ContentKind::Text, line});
    return c;
}

void CompanyPage::reset()
{
    for (NumberEdit *e : inputs()) {
        e->setNumberText(QStringLiteral("0"));
        e->setBorderColor(QColor());
    }
    m_kleinunternehmer->setChecked(false);
    QList<QPair<QString, QString>> lines;
    for (const QString &name : CostLines::startNames())
        lines.append({name, QStringLiteral("0,00")});
    m_costs->setLines(lines);
    for (SectionBox *box : std::as_const(m_sections)) {
        box->setChecked(true);
        box->open(0);
    }
}

void CompanyPage::restore(const PageContent &content)
{
    reset();
    if (content.inputs.isEmpty() && content.rows.isEmpty()) {
        Betriebsstundensatz();
        return;
    }
    QList<QPair<QString, QString>> lines;
    for (const ContentItems &row : content.rows) {
        QString name;
        QString amount = QStringLiteral("0,00");
        for (const ContentItem &item : row) {
            if (item.name == QLatin1String("Bezeichnung"))
                name = item.value;
            else if (item.name == QLatin1String("Betrag"))
                amount = item.value;
        }
        lines.append({name, amount});
    }
    m_costs->setLines(lines);
    chainTabOrder();
    // the inputs in Tab order, each set and left as if typed, so its check runs
    for (const ContentItem &item : content.inputs) {
        if (item.kind == ContentKind::Number) {
            for (NumberEdit *e : inputs()) {
                if (e->objectName() == item.name) {
                    e->setNumberText(item.value);
                    checkField(e);
                }
            }
        } else if (item.name == m_kleinunternehmer->objectName()) {
            m_kleinunternehmer->setChecked(item.value == QLatin1String("1"));
        } else if (item.kind == ContentKind::Section) {
            for (SectionBox *box : std::as_const(m_sections)) {
                if (box->objectName() != item.name)
                    continue;
                const bool open = item.value == QLatin1String("1");
                box->setChecked(open);
                if (open)
                    box->open(0);
                else
                    box->collapse();
            }
        }
    }
    for (int i = 0; i < m_costs->count(); ++i)
        m_check.checkAmount(m_costs->amountAt(i), checklimits::costLine.doubtful,
                            checklimits::costLine.impossible);
    Betriebsstundensatz();
}
