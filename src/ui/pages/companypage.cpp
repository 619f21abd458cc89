/*
 * Builds and runs the page "Betrieb". Its inside is built only when the page is first shown or
 * asked for its first input; until then the content it receives waits in m_pending, and the rate
 * is still worked out from it so the Selbstkosten are known. Once built, each change of an input,
 * a cost line, the check box or the employee list runs Betriebsstundensatz, which reads the
 * fields, recomputes m_rate, shows results, bar and hints and signals changed Selbstkosten.
 * content() reads the fields back and caches them in m_content until the next change; restore()
 * sets content as if typed so the input checks run.
 */
#include "ui/pages/companypage.h"

#include "calc/numbers.h"
#include "ui/pages/checklimits.h"
#include "ui/pages/companyfields.h"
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
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Formats a number as money text with two decimals, for the cost coverage lines.
QString money(double value)
{
    return QString::fromStdString(
        calc::shownText(calc::numberText(value), 2, calc::FieldKind::Money));
}

// Two equal columns; no vertical spacing because each caption sits directly above its field.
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

// showRate fills the text and shows the label only when it has lines.
QLabel *hintLabel(const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    look::setTextColor(label, look::darkRed);
    return label;
}

// A field's value once its text was set into it as typed and left.
double typedValue(const QString &text, bool money)
{
    // The text goes through the same two-decimal formatting as a left field before it is parsed,
    // so an unbuilt page's rate matches what the built page would compute from the same content.
    return calc::f_Zahl(calc::shownText(text.toStdString(), 2,
                                        money ? calc::FieldKind::Money : calc::FieldKind::Decimal));
}

// The page's inputs as a page built from the content would read them from its fields.
calc::CompanyInputs inputsOf(const PageContent &c)
{
    // A missing item counts 0; the money flag comes from the field table by the same name.
    const auto number = [&c](const char *name) {
        const QString key = QString::fromLatin1(name);
        const ContentItem *item = c.find(key);
        return item ? typedValue(item->value, companyfields::field(key).money) : 0.0;
    };
    calc::CompanyInputs in;
    in.unternehmerStunden = number("le_BTR_Inhaberstunden");
    in.sozialversicherung = number("le_BTR_Sozialversicherung");
    in.umlageU1 = number("le_BTR_U1");
    in.umlageU2 = number("le_BTR_U2");
    in.umlageU3 = number("le_BTR_U3");
    in.berufsgenossenschaft = number("le_BTR_Berufsgenossenschaft");
    in.urlaubsWeihnachtsgeld = number("le_BTR_Urlaubsgeld");
    in.vermoegenswirksam = number("le_BTR_VL");
    in.altersversorgung = number("le_BTR_Altersversorgung");
    in.unternehmerlohn = number("le_BTR_Unternehmerlohn");
    in.wagnisGewinn = number("le_BTR_Wagnis");
    // Only the value "1" counts as checked.
    in.kleinunternehmer =
        c.value(QString::fromUtf16(companyfields::kKleinunternehmerName)) == QLatin1String("1");
    // Each Betrag item of each row adds one overhead amount; a row without one adds nothing.
    for (const ContentItems &row : c.rows) {
        for (const ContentItem &item : row) {
            if (item.name == QLatin1String("Betrag"))
                in.gemeinkosten.push_back(typedValue(item.value, true));
        }
    }
    return in;
}

} // namespace

// m_pending starts as the start content, so content() before the build returns it.
CompanyPage::CompanyPage(InputCheck &check, QWidget *parent)
    : QWidget(parent), m_check(check), m_pending(companyfields::startContent())
{
    setObjectName(QStringLiteral("stp_Betrieb"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The rate is known from the start, with no employees yet, so selbstkostenChanged compares
    // against a real value later.
    m_rate = calc::Betriebsstundensatz(inputsOf(m_pending));
}

// Building before the base handler lets the page appear already filled.
void CompanyPage::showEvent(QShowEvent *event)
{
    ensureBuilt();
    QWidget::showEvent(event);
}

// Built pages return at once, so any number of calls builds only once.
void CompanyPage::ensureBuilt()
{
    if (isBuilt())
        return;
    ErrorReport::guarded([this] {
        build();
        // the content kept so far, as if typed; the fresh page needs nothing more
        if (m_pending == companyfields::startContent())
            Betriebsstundensatz();
        else
            restore(m_pending);
        // From here on content() reads the fields, so the kept content is emptied.
        m_pending = PageContent();
    });
}

// layout() is the outer layout made in the constructor. The sections are built before any
// connection is made, because the lambdas and chainTabOrder use the member pointers they set.
void CompanyPage::build()
{
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("sa_Betrieb"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes to the fields; the page follows the focus and the wheel
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout()->addWidget(m_scroll);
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

    // Every input recomputes on each change; only the fields entered in m_checks (owner hours, the
    // five employer shares and Wagnis) are checked when left.
    for (NumberEdit *e : inputs())
        onEvent(e, &NumberEdit::changed, this, [this] { Betriebsstundensatz(); });
    for (const Check &c : std::as_const(m_checks))
        onEvent(c.edit, &NumberEdit::exited, this, [this, e = c.edit] { checkField(e); });
    onEvent(m_costs, &CostLines::changed, this, [this] { Betriebsstundensatz(); });
    // Each cost amount is checked with the cost line limits when it is left.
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
    connect(m_drucken, &QToolButton::clicked, this, &CompanyPage::printRequested);

    // a field that takes the focus is scrolled into view, also when Tab reaches it
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_scroll->widget()->isAncestorOf(now))
            m_scroll->ensureWidgetVisible(now, 10, 30);
    });
    chainTabOrder();
    accessibility::nameControlsIn(this);
    // shown at once when the page is built while it is being shown
    m_scroll->setVisible(true);
}

// Tab goes through the inputs from top to bottom, the cost lines name by amount; results take
// the focus by a click alone.
void CompanyPage::chainTabOrder()
{
    // The cost line widgets go between Altersversorgung and Unternehmerlohn, so the chain has to
    // be made again whenever the lines are replaced, as restore does.
    QList<QWidget *> chain{
        m_inhaberstunden,  m_sozialversicherung, m_bg, m_u1, m_u2, m_u3, m_urlaubsgeld, m_vl,
        m_altersversorgung};
    for (int i = 0; i < m_costs->count(); ++i)
        chain << m_costs->nameAt(i) << m_costs->amountAt(i);
    chain << m_costs->addButton() << m_unternehmerlohn << m_wagnis << m_kleinunternehmer;
    // Each widget is linked to the one before it, making one chain through the list.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// A name not in companyfields::sections() gives a section without caption.
SectionBox *CompanyPage::addSection(const QString &name)
{
    QString caption;
    for (const CompanySection &section : companyfields::sections()) {
        if (section.name == name)
            caption = section.caption;
    }
    auto *box = new SectionBox(name, caption, true);
    box->setToolTip(QStringLiteral("Abschnitt auf- und zuklappen"));
    box->setChecked(true);
    box->open(0);
    // clicked, not toggled: only the user's clicks
    onEvent(box, &QGroupBox::clicked, this, [this, box] {
        // A section's open state is part of the content, so the cached content is dropped.
        m_content.reset();
        if (box->isChecked())
            box->open(0);
        else
            box->collapse();
    });
    m_layout->addWidget(box);
    m_sections.append(box);
    return box;
}

// The caption goes in the given row and the field in the row below, so callers use even rows. The
// caption's object name drops the first three characters of the field's name:
// "le_BTR_Inhaberstunden" becomes "l_BTR_Inhaberstunden".
NumberEdit *CompanyPage::addField(QGridLayout *grid, int row, int column, const QString &name,
                                  bool result)
{
    const CompanyField &f = companyfields::field(name);
    auto *field =
        new NumberEdit(name, 2, f.money ? calc::FieldKind::Money : calc::FieldKind::Decimal,
                       result ? NumberEdit::Role::Result : NumberEdit::Role::Input);
    field->setTextColor(look::navy);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!f.hint.isEmpty())
        field->setToolTip(f.hint);
    // Results take the focus by click only, which keeps Tab on the inputs.
    if (result)
        field->setFocusPolicy(Qt::ClickFocus);
    auto *caption = new QLabel(f.label);
    caption->setObjectName(QStringLiteral("l_") + name.mid(3));
    look::setTextColor(caption, look::navy);
    caption->setBuddy(field);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(caption, row, column);
    grid->addWidget(field, row + 1, column);
    return field;
}

// Holds the employee table, the owner's hours and the hidden cost coverage label that showRate
// fills.
void CompanyPage::buildMitarbeiter()
{
    SectionBox *box = addSection(QStringLiteral("gb_BTR_Mitarbeiter"));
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
    m_inhaberstunden = addField(grid, 0, 0, QStringLiteral("le_BTR_Inhaberstunden"), false);
    m_checks.append({m_inhaberstunden, checklimits::ownerHours});
    m_kostendeckung = hintLabel(QStringLiteral("l_BTR_Kostendeckung"));
    layout->addWidget(m_kostendeckung);
    m_kostendeckung->hide();
}

// Each field takes a caption row and a field row, so the rows go 0, 2, 4, 6, 8.
void CompanyPage::buildLohnnebenkosten()
{
    SectionBox *box = addSection(QStringLiteral("gb_BTR_Lohnnebenkosten"));
    QGridLayout *grid = fieldGrid(box->content());
    m_sozialversicherung = addField(grid, 0, 0, QStringLiteral("le_BTR_Sozialversicherung"), false);
    m_bg = addField(grid, 0, 1, QStringLiteral("le_BTR_Berufsgenossenschaft"), false);
    m_u1 = addField(grid, 2, 0, QStringLiteral("le_BTR_U1"), false);
    m_u2 = addField(grid, 2, 1, QStringLiteral("le_BTR_U2"), false);
    m_u3 = addField(grid, 4, 0, QStringLiteral("le_BTR_U3"), false);
    m_urlaubsgeld = addField(grid, 6, 0, QStringLiteral("le_BTR_Urlaubsgeld"), false);
    m_vl = addField(grid, 6, 1, QStringLiteral("le_BTR_VL"), false);
    m_altersversorgung = addField(grid, 8, 0, QStringLiteral("le_BTR_Altersversorgung"), false);
    // The five percentage shares are checked; the three yearly Euro fields are not.
    for (NumberEdit *e : {m_sozialversicherung, m_bg, m_u1, m_u2, m_u3})
        m_checks.append({e, checklimits::employerShare});
}

// The header's stretch of 3 to 2 sets the width of the name column against the amount column.
void CompanyPage::buildGemeinkosten()
{
    SectionBox *box = addSection(QStringLiteral("gb_BTR_Gemeinkosten"));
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
    m_unternehmerlohn = addField(grid, 0, 0, QStringLiteral("le_BTR_Unternehmerlohn"), false);
}

// The check box sits in row 1, column 1 of the grid.
void CompanyPage::buildGewinn()
{
    SectionBox *box = addSection(QStringLiteral("gb_BTR_Gewinn"));
    QGridLayout *grid = fieldGrid(box->content());
    m_wagnis = addField(grid, 0, 0, QStringLiteral("le_BTR_Wagnis"), false);
    m_checks.append({m_wagnis, checklimits::companyProfit});
    m_kleinunternehmer = new QCheckBox(QString::fromUtf16(companyfields::kKleinunternehmerText));
    m_kleinunternehmer->setObjectName(QString::fromUtf16(companyfields::kKleinunternehmerName));
    m_kleinunternehmer->setToolTip(QStringLiteral("Ohne Umsatzsteuer rechnen"));
    look::setTextColor(m_kleinunternehmer, look::navy);
    grid->addWidget(m_kleinunternehmer, 1, 1);
}

// Holds the thirteen results, the copy and print buttons, the rate bar and the hint label.
void CompanyPage::buildErgebnis()
{
    SectionBox *box = addSection(QStringLiteral("gb_BTR_Ergebnis"));
    auto *layout = new QVBoxLayout(box->content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *gridHolder = new QWidget;
    QGridLayout *grid = fieldGrid(gridHolder);
    layout->addWidget(gridHolder);
    // two a row, in the order of the content value
    NumberEdit **fields[] = {&m_lohnsumme,    &m_lnkProzent,      &m_bezahlt,      &m_verrechenbar,
                             &m_mittellohn,   &m_lohnnebenkosten, &m_gemeinkosten, &m_zuschlag,
                             &m_selbstkosten, &m_gewinn,          &m_netto,        &m_umsatzsteuer,
                             &m_brutto};
    const QList<CompanyField> &results = companyfields::results();
    for (int i = 0; i < results.size(); ++i)
        *fields[i] = addField(grid, 2 * (i / 2), i % 2, results.at(i).name, true);

    // Copies the net rate's shown text, as connected in build.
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
    // Row 13, column 1 is the free cell beside Brutto's field.
    grid->addLayout(buttons, 13, 1);

    m_bar = new RateBar;
    layout->addWidget(m_bar);
    m_hinweis = hintLabel(QStringLiteral("l_BTR_Hinweis"));
    layout->addWidget(m_hinweis);
}

// Building here gives callers a real widget even before the page was shown.
QWidget *CompanyPage::firstInput()
{
    ensureBuilt();
    return m_inhaberstunden;
}

// Same order as companyfields::inputs(), so a built page lists its inputs in content like the
// start content does.
QList<NumberEdit *> CompanyPage::inputs() const
{
    return {
        m_inhaberstunden,   m_sozialversicherung, m_bg,    m_u1, m_u2, m_u3, m_urlaubsgeld, m_vl,
        m_altersversorgung, m_unternehmerlohn,    m_wagnis};
}

// Each result's label comes from the field table by its object name.
QList<QPair<QString, NumberEdit *>> CompanyPage::results() const
{
    QList<QPair<QString, NumberEdit *>> list;
    for (NumberEdit *e : {m_lohnsumme, m_lnkProzent, m_bezahlt, m_verrechenbar, m_mittellohn,
                          m_lohnnebenkosten, m_gemeinkosten, m_zuschlag, m_selbstkosten, m_gewinn,
                          m_netto, m_umsatzsteuer, m_brutto}) {
        list.append({companyfields::field(e->objectName()).label, e});
    }
    return list;
}

// Fields without an entry in m_checks are not checked.
void CompanyPage::checkField(NumberEdit *edit) const
{
    for (const Check &c : m_checks) {
        if (c.edit == edit) {
            m_check.p_Eingabe_Prüfen(edit, c.limits.doubtful, c.limits.impossible);
            return;
        }
    }
}

// After a late build the table is still empty while m_employees is already set; the row count test
// lets the next call fill it.
void CompanyPage::setEmployees(const QList<CompanyEmployee> &employees)
{
    // entering the page hands the list over each time; mostly nothing has changed
    if (employees == m_employees && (!isBuilt() || m_table->rowCount() == employees.size()))
        return;
    m_employees = employees;
    // Before the build only the rate is worked out, so the Selbstkosten stay current.
    if (!isBuilt()) {
        rateFromPending();
        return;
    }
    m_table->setEmployees(employees);
    Betriebsstundensatz();
}

// The cached content is dropped first, since every change of the page ends up here.
void CompanyPage::Betriebsstundensatz()
{
    m_content.reset();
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
    // selbstkostenChanged is emitted only when the value differs exactly from the one before.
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

    // Four parts; the index is cast to calc::RatePart, so the bar follows that enum's order.
    RateSplit split;
    for (int i = 0; i < 4; ++i) {
        split.euro[i] = r.part(calc::RatePart(i));
        split.percent[i] = r.anteile[i];
    }
    m_bar->setSplit(split);

    // Each note from the rate is one line of the hint label.
    QStringList notes;
    for (const std::string &n : r.notes)
        notes << QString::fromStdString(n);
    m_hinweis->setText(notes.join(QLatin1Char('\n')));
    m_hinweis->setVisible(!notes.isEmpty());

    QStringList below;
    // Employees whose positive rate is below the Selbstkosten are listed: a rate of 45,00 against
    // Selbstkosten of 52,30 gives one line; a rate of 0 gives none.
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

// Cost coverage lines first, then the notes, one entry per line.
QStringList CompanyPage::hintLines() const
{
    QStringList lines;
    for (const QLabel *label : {m_kostendeckung, m_hinweis}) {
        if (!label->text().isEmpty())
            lines << label->text().split(QLatin1Char('\n'));
    }
    return lines;
}

// The same computation as Betriebsstundensatz, but from the kept content, and without showing
// anything.
void CompanyPage::rateFromPending()
{
    calc::CompanyInputs in = inputsOf(m_pending);
    for (const CompanyEmployee &e : std::as_const(m_employees))
        in.employees.push_back(e.figures);
    const double before = m_rate.selbstkosten;
    m_rate = calc::Betriebsstundensatz(in);
    if (m_rate.selbstkosten != before)
        Q_EMIT selbstkostenChanged(m_rate.selbstkosten);
}

// An unbuilt page hands back its kept content, whose results and hints are empty.
PageContent CompanyPage::content() const
{
    if (!isBuilt())
        return m_pending;
    // asked for at every page change and by the document after each input; made again only
    // after a change, each of which recomputes the page
    if (m_content)
        return *m_content;
    // The cache is filled in place and returned by copy.
    PageContent &c = m_content.emplace();
    c.page = QStringLiteral("betrieb");
    for (NumberEdit *e : inputs())
        c.inputs.append({e->objectName(), companyfields::field(e->objectName()).label,
                         ContentKind::Number, e->text()});
    c.inputs.append({m_kleinunternehmer->objectName(), m_kleinunternehmer->text(),
                     ContentKind::Check,
                     m_kleinunternehmer->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    // Collapsed sections give "0", open ones "1", as startContent writes them.
    for (const SectionBox *box : m_sections)
        c.inputs.append({box->objectName(), box->title(), ContentKind::Section,
                         box->isCollapsed() ? QStringLiteral("0") : QStringLiteral("1")});
    c.rows = m_costs->rows();
    for (const auto &[label, e] : results())
        c.results.append({e->objectName(), label, ContentKind::Number, e->text()});
    // Every hint line carries the name l_BTR_Hinweis, the cost coverage lines included.
    for (const QString &line : hintLines())
        c.hints.append({QStringLiteral("l_BTR_Hinweis"), QString(), ContentKind::Text, line});
    return c;
}

// Puts the built page back to its start without recomputing; callers run Betriebsstundensatz
// afterwards.
void CompanyPage::reset()
{
    for (NumberEdit *e : inputs()) {
        e->setNumberText(QStringLiteral("0"));
        e->setBorderColor(QColor());
    }
    m_kleinunternehmer->setChecked(false);
    QList<QPair<QString, QString>> lines;
    for (const QString &name : companyfields::startCostLines())
        lines.append({name, QStringLiteral("0,00")});
    m_costs->setLines(lines);
    for (SectionBox *box : std::as_const(m_sections)) {
        box->setChecked(true);
        box->open(0);
    }
}

// Results and hints are dropped from the kept content because the page works them out itself.
void CompanyPage::restore(const PageContent &content)
{
    if (!isBuilt()) {
        // kept as it came, shown when the page is built; the hint on the hourly page needs the
        // Selbstkosten now
        if (content.inputs.isEmpty() && content.rows.isEmpty()) {
            m_pending = companyfields::startContent();
        } else {
            m_pending = content;
            m_pending.page = QStringLiteral("betrieb");
            m_pending.results.clear();
            m_pending.hints.clear();
        }
        rateFromPending();
        return;
    }
    // Fields missing from the content keep their start values after this reset.
    reset();
    if (content.inputs.isEmpty() && content.rows.isEmpty()) {
        Betriebsstundensatz();
        return;
    }
    // A row without Betrag gets 0,00, one without Bezeichnung an empty name.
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
    // setLines replaced the cost line widgets, so the Tab chain is made again.
    chainTabOrder();
    // the inputs in Tab order, each set and left as if typed, so its check runs
    for (const ContentItem &item : content.inputs) {
        // A Number item whose name matches no input is ignored.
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
    // The cost amounts are checked once all inputs are set.
    for (int i = 0; i < m_costs->count(); ++i)
        m_check.checkAmount(m_costs->amountAt(i), checklimits::costLine.doubtful,
                            checklimits::costLine.impossible);
    // One recompute at the end shows the restored state in full.
    Betriebsstundensatz();
}
