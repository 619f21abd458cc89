// The hints beside the figures: the surcharge that makes up for the downtime factor and its
// hand-over to the hourly rate, the minimum wage under the hourly wage, and the statutory
// minimum vacation under the entitlement.
#include "support/examples.h"
#include "support/guitest.h"
#include "ui/pages/hourlyratepage.h"
#include "ui/pages/vacationpage.h"
#include "ui/print/calculationsheet.h"
#include "ui/shell/menue_f.h"
#include "widgets/balloon.h"
#include "widgets/messageboxes.h"
#include "widgets/numberedit.h"
#include "widgets/sectionbox.h"
#include "widgets/tabpager.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

using testsupport::Gui;

namespace {

const QColor kSilver(192, 192, 192);
const QColor kNavy(0, 0, 128);
const QColor kDarkRed(139, 0, 0);

StartupSettings settingsOn(const QDate &today)
{
    StartupSettings s = testsupport::testSettings();
    s.now = [today] { return QDateTime(today, QTime(12, 0)); };
    return s;
}

NumberEdit *field(Gui &gui, const QString &name)
{
    return gui.find<NumberEdit>(name);
}

QString shown(Gui &gui, const QString &name)
{
    NumberEdit *e = field(gui, name);
    return e ? e->text() : QStringLiteral("<missing %1>").arg(name);
}

QString labelText(Gui &gui, const QString &name)
{
    auto *l = gui.find<QLabel>(name);
    return l ? l->text() : QStringLiteral("<missing %1>").arg(name);
}

// Brings the keyboard to a field as a person does. A field the program has not put the focus
// into is reached by Tab, which selects what it shows. In one the program put the focus into,
// what it shows is deleted with Backspace first, whether it stands selected or with the cursor
// behind it.
void reach(QWidget *w)
{
    if (!w->hasFocus()) {
        w->setFocus(Qt::TabFocusReason);
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        QTest::keyClick(w, Qt::Key_End);
        for (qsizetype i = edit->text().size(); i > 0 && !edit->text().isEmpty(); --i)
            QTest::keyClick(w, Qt::Key_Backspace);
    }
    QVERIFY(w->hasFocus());
}

// Types over what a field shows and leaves it with Tab.
void enter(Gui &gui, const QString &name, const QString &text)
{
    reach(gui.find(name));
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void openSection(Gui &gui, const QString &name)
{
    gui.clickCaption(name);
    QVERIFY(gui.find<SectionBox>(name)->isChecked());
}

// The downtime page's inputs: weekly hours, working days, vacation, sick days, holidays and
// the billed hours ("" leaves them at 1,0).
void enterDowntime(Gui &gui, const QStringList &in)
{
    enter(gui, QStringLiteral("le_GKF_Wochenstunden"), in[0]);
    enter(gui, QStringLiteral("le_GKF_Arbeitstage"), in[1]);
    openSection(gui, QStringLiteral("gb_GKF_Urlaub"));
    enter(gui, QStringLiteral("le_GKF_Urlaubstage"), in[2]);
    enter(gui, QStringLiteral("le_GKF_Krank"), in[3]);
    openSection(gui, QStringLiteral("gb_GKF_Feiertage"));
    enter(gui, QStringLiteral("le_GKF_Feiertage"), in[4]);
    if (!in[5].isEmpty())
        enter(gui, QStringLiteral("le_GKF_verrechnet"), in[5]);
}

const QStringList kWorkedExample = examples::kDowntimeInputs;

} // namespace

class TestFigureHints : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void surcharge_field_and_button_look_as_designed();
    void surcharge_follows_the_downtime_factor_data();
    void surcharge_follows_the_downtime_factor();
    void surcharge_follows_every_keystroke();
    void button_carries_the_surcharge_into_the_billing_rate();
    void carried_surcharge_is_checked_like_a_typed_one();
    void minimum_wage_hint_by_date_data();
    void minimum_wage_hint_by_date();
    void minimum_wage_hint_goes_with_the_wage();
    void statutory_vacation_after_rechnen_data();
    void statutory_vacation_after_rechnen();
    void statutory_vacation_emptied_by_an_incomplete_run();
    void trainee_line_replaces_the_minimum_wage_line();
    void trainee_boxes_are_saved_with_the_page();
    void refused_percentage_stays_out_of_the_rate();
    void added_periods_are_compared_as_one_employment();
    void period_across_new_year_has_its_line();
};

void TestFigureHints::init()
{
    testsupport::pinGermanLocale();
    // no box may block a test; every box that would come up is recorded
    MessageBoxes::setAnswerer([](const MessageBoxInfo &) { return QMessageBox::Ok; });
    MessageBoxes::clearShown();
}

void TestFigureHints::cleanup()
{
    // none of the hints raises an error box
    QStringList texts;
    for (const MessageBoxInfo &box : MessageBoxes::shown())
        texts << box.text;
    QCOMPARE(texts, QStringList());
    MessageBoxes::setAnswerer({});
}

void TestFigureHints::surcharge_field_and_button_look_as_designed()
{
    Gui gui;
    NumberEdit *z = field(gui, QStringLiteral("le_GKF_Zuschlag"));
    QVERIFY(z);
    QCOMPARE(z->text(), QStringLiteral("0,0"));
    QCOMPARE(z->decimals(), 1);
    QVERIFY(z->isReadOnly());
    QCOMPARE(z->property("background").value<QColor>(), kSilver);
    QCOMPARE(z->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(z->toolTip(), QStringLiteral("Ausfallfaktor × 100 / (100 − Ausfallfaktor), mit dem "
                                          "ungerundeten Ausfallfaktor"));
    QLabel *label = nullptr;
    for (QLabel *l : gui.find(QStringLiteral("gb_GKF_Ergebnis"))->findChildren<QLabel *>())
        if (l->buddy() == z)
            label = l;
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Zuschlag auf den Stundenlohn in %"));

    auto *button = gui.find<QPushButton>(QStringLiteral("b_GKF_Zuschlag_uebernehmen"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("in Stundenlohn übernehmen"));
    QCOMPARE(button->toolTip(),
             QStringLiteral("Den Zuschlag als Ausfallfaktoren-% in die Stundenlohnberechnung "
                            "übernehmen"));
    QVERIFY(!button->isEnabled()); // nothing to carry over yet

    enterDowntime(gui, kWorkedExample);
    QVERIFY(button->isEnabled());
    // below the downtime factor, the button beside the surcharge; all of it inside the box
    auto *box = gui.find(QStringLiteral("gb_GKF_Ergebnis"));
    const auto rect = [&](QWidget *w) { return QRect(w->mapTo(box, QPoint()), w->size()); };
    NumberEdit *f = field(gui, QStringLiteral("le_GKF_Ausfallfaktor"));
    QVERIFY(rect(z).top() > rect(f).bottom());
    QVERIFY(rect(button).left() > rect(z).right());
    QVERIFY(rect(button).top() < rect(z).bottom() && rect(button).bottom() > rect(z).top());
    QVERIFY(box->rect().contains(rect(button)));
    QVERIFY(box->rect().contains(rect(z)));
    // its label on one line above it
    QVERIFY(rect(label).bottom() <= rect(z).top());
    QVERIFY(label->heightForWidth(label->width()) < 2 * label->fontMetrics().height());
    // the new row fits the window as it is: it neither widens nor lengthens it
    QVERIFY(gui.menue()->minimumSizeHint().width() <= 398);
    QVERIFY(gui.menue()->minimumSizeHint().height() <= gui.menue()->height());
}

void TestFigureHints::surcharge_follows_the_downtime_factor_data()
{
    QTest::addColumn<QStringList>("inputs"); // W A U K H V
    QTest::addColumn<QString>("ausfallfaktor");
    QTest::addColumn<QString>("zuschlag");
    QTest::newRow("worked example: F 39,4, Z 65,1 from 2.080 / 1.260")
        << kWorkedExample << examples::kDowntimeFactor << examples::kDowntimeSurcharge;
    QTest::newRow("billed hours left at 1,0: F 97,9")
        << QStringList{"38,5", "5", "28", "12", "12", ""} << "97,9"
        << "4712,5";
    // F′ 20,769…: the rounded F 20,8 would give 26,3
    QTest::newRow("2.080 paid, 1.648 billable: 26,2, not 26,3")
        << QStringList{"40", "5", "2,5", "0", "0", "32"} << "20,8"
        << "26,2";
    QTest::newRow("F above 100 shows 0,0") << QStringList{"40", "5", "300", "0", "0", ""} << "100,4"
                                           << "0,0";
}

void TestFigureHints::surcharge_follows_the_downtime_factor()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, ausfallfaktor);
    QFETCH(QString, zuschlag);
    Gui gui;
    enterDowntime(gui, inputs);
    QCOMPARE(shown(gui, QStringLiteral("le_GKF_Ausfallfaktor")), ausfallfaktor);
    QCOMPARE(shown(gui, QStringLiteral("le_GKF_Zuschlag")), zuschlag);
    QCOMPARE(gui.find<QPushButton>(QStringLiteral("b_GKF_Zuschlag_uebernehmen"))->isEnabled(),
             zuschlag != QLatin1String("0,0"));
}

void TestFigureHints::surcharge_follows_every_keystroke()
{
    Gui gui;
    QStringList in = kWorkedExample;
    in[5].clear();
    enterDowntime(gui, in);
    reach(field(gui, QStringLiteral("le_GKF_verrechnet")));
    const QString f = QStringLiteral("le_GKF_Ausfallfaktor");
    const QString z = QStringLiteral("le_GKF_Zuschlag");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
    QCOMPARE(shown(gui, f), QStringLiteral("93,9"));
    // 2080 / 126 − 1; the shown F 93,9 would give 1539,3
    QCOMPARE(shown(gui, z), QStringLiteral("1550,8"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
    QCOMPARE(shown(gui, f), QStringLiteral("39,4"));
    QCOMPARE(shown(gui, z), examples::kDowntimeSurcharge);
    // the working days deleted back to nothing: every result, the surcharge too, is 0
    reach(field(gui, QStringLiteral("le_GKF_Arbeitstage")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(shown(gui, f), QStringLiteral("0,0"));
    QCOMPARE(shown(gui, z), QStringLiteral("0,0"));
    QVERIFY(!gui.find<QPushButton>(QStringLiteral("b_GKF_Zuschlag_uebernehmen"))->isEnabled());
}

void TestFigureHints::button_carries_the_surcharge_into_the_billing_rate()
{
    Gui gui;
    gui.clickTab(Tf_Menue::PageStundenlohn);
    enter(gui, QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("3000"));
    enter(gui, QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("40"));
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("17,31"));

    gui.clickTab(Tf_Menue::PageAusfall);
    // the weekly hours 40,00 came back with the page change
    QStringList in = kWorkedExample;
    in[0] = QStringLiteral("40");
    enterDowntime(gui, in);
    QCOMPARE(shown(gui, QStringLiteral("le_GKF_Zuschlag")), examples::kDowntimeSurcharge);
    gui.click(QStringLiteral("b_GKF_Zuschlag_uebernehmen"));

    QCOMPARE(gui.find<TabPager>(QStringLiteral("stp_Gesamt"))->currentIndex(),
             int(Tf_Menue::PageStundenlohn));
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Ausfall_P")), examples::kDowntimeSurcharge);
    // 17,31 + 17,31 × 65,1 / 100 = 28,57881
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("28,58"));
    // the normal page change: its focus, its flag cleared, nothing else carried over
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_SLB_Bruttolohn"));
    QVERIFY(!gui.find<QCheckBox>(QStringLiteral("cb_GKF_Seitenwechsel"))->isChecked());
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Wochenstunden")), QStringLiteral("40,00"));
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Ausfall_E")), QStringLiteral("0,00"));
    QVERIFY(!BalloonService::balloonOf(field(gui, QStringLiteral("le_SLB_Ausfall_P"))));
    QCOMPARE(field(gui, QStringLiteral("le_SLB_Ausfall_P"))->borderColor(), QColor(0, 128, 0));
}

void TestFigureHints::carried_surcharge_is_checked_like_a_typed_one()
{
    Gui gui;
    gui.clickTab(Tf_Menue::PageStundenlohn);
    enter(gui, QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("3000"));
    enter(gui, QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("40"));
    enter(gui, QStringLiteral("le_SLB_Ausfall_P"), QStringLiteral("10"));
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("19,04"));
    gui.clickTab(Tf_Menue::PageAusfall);

    // the billed hours left at 1,0: F 98,0 and Z 4852,4 (2080 / 42 − 1; the shown F would give
    // 4900,0), which no percentage can be
    enterDowntime(gui, {"40", "5", "30", "10", "10", ""});
    QCOMPARE(shown(gui, QStringLiteral("le_GKF_Ausfallfaktor")), QStringLiteral("98,0"));
    gui.click(QStringLiteral("b_GKF_Zuschlag_uebernehmen"));
    NumberEdit *p = field(gui, QStringLiteral("le_SLB_Ausfall_P"));
    QCOMPARE(p->text(), QStringLiteral("4852,4"));
    const Balloon *balloon = BalloonService::balloonOf(p);
    QVERIFY(balloon);
    QCOMPARE(balloon->balloonText(), QStringLiteral("Unmöglich?"));
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_SLB_Ausfall_P"));
    // as with a typed impossible percentage, the rate leaves it out; the 10 % it replaced are
    // gone from the rate as well
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("17,31"));
}

void TestFigureHints::minimum_wage_hint_by_date_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("brutto");
    QTest::addColumn<QString>("stundenlohn");
    QTest::addColumn<QString>("hint");
    const QString hint2025 = QStringLiteral("Unter dem gesetzlichen Mindestlohn von 12,82 € (ab "
                                            "01.01.2025)");
    const QString hint2026 = QStringLiteral("Unter dem gesetzlichen Mindestlohn von 13,90 € (ab "
                                            "01.01.2026)");
    QTest::newRow("2026: 11,54 is below 13,90") << QDate(2026, 12, 11) << "2000"
                                                << "11,54" << hint2026;
    QTest::newRow("2026: 17,31 is above") << QDate(2026, 12, 11) << "3000"
                                          << "17,31"
                                          << "";
    QTest::newRow("31.12.2025: 13,27 is above 12,82") << QDate(2025, 12, 31) << "2300"
                                                      << "13,27"
                                                      << "";
    QTest::newRow("01.01.2026: 13,27 is below 13,90") << QDate(2026, 1, 1) << "2300"
                                                      << "13,27" << hint2026;
    QTest::newRow("2025: 12,69 is below 12,82") << QDate(2025, 6, 1) << "2200"
                                                << "12,69" << hint2025;
    QTest::newRow("2026: exactly 13,90 is not below") << QDate(2026, 6, 1) << "2409,34"
                                                      << "13,90"
                                                      << "";
    // 2.409 € at 40 hours is 13,898… €: shown 13,90, yet below the minimum wage
    QTest::newRow("2026: 2.409 € is 13,898…, below though shown 13,90")
        << QDate(2026, 6, 1) << "2409"
        << "13,90" << hint2026;
}

void TestFigureHints::minimum_wage_hint_by_date()
{
    QFETCH(QDate, today);
    QFETCH(QString, brutto);
    QFETCH(QString, stundenlohn);
    QFETCH(QString, hint);
    Gui gui(settingsOn(today));
    gui.clickTab(Tf_Menue::PageStundenlohn);
    enter(gui, QStringLiteral("le_SLB_Bruttolohn"), brutto);
    enter(gui, QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("40"));
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Stundenlohn")), stundenlohn);
    QCOMPARE(labelText(gui, QStringLiteral("l_SLB_Mindestlohn")), hint);
}

void TestFigureHints::minimum_wage_hint_goes_with_the_wage()
{
    Gui gui;
    gui.clickTab(Tf_Menue::PageStundenlohn);
    auto *label = gui.find<QLabel>(QStringLiteral("l_SLB_Mindestlohn"));
    QCOMPARE(label->text(), QString()); // wage 0,00
    auto *wage = field(gui, QStringLiteral("le_SLB_Stundenlohn"));
    // under the hourly wage, across the page
    QVERIFY(label->geometry().top() >= wage->geometry().bottom());
    const int heightEmpty = label->height();

    enter(gui, QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("2000"));
    QCOMPARE(label->text(), QString()); // still no hours, still 0,00
    enter(gui, QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("40"));
    QCOMPARE(wage->text(), QStringLiteral("11,54"));
    QCOMPARE(label->text(), QStringLiteral("Unter dem gesetzlichen Mindestlohn von 13,90 € (ab "
                                           "01.01.2026)"));
    QCOMPARE(label->palette().color(QPalette::WindowText), kDarkRed);
    QVERIFY(label->isVisible());
    QVERIFY(label->width() >= label->sizeHint().width()); // the whole sentence shows
    QCOMPARE(label->height(), heightEmpty);               // nothing below it moves

    enter(gui, QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("3000"));
    QCOMPARE(wage->text(), QStringLiteral("17,31"));
    QCOMPARE(label->text(), QString());
    enter(gui, QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("2000"));
    QVERIFY(!label->text().isEmpty());
    enter(gui, QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("0"));
    QCOMPARE(wage->text(), QStringLiteral("0,00"));
    QCOMPARE(label->text(), QString());
}

void TestFigureHints::statutory_vacation_after_rechnen_data()
{
    QTest::addColumn<QStringList>("inputs"); // Standard, company days, employee days
    QTest::addColumn<QString>("start");      // typed digits; the end is 31.12.2026
    QTest::addColumn<bool>("schwerb");
    QTest::addColumn<QString>("anspruch");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("five months from August: 8,33 by law, 12,50 shown")
        << QStringList{"30", "5", "5"} << "01082026" << false << "12,50"
        << "Gesetzlicher Mindesturlaub: 8,33 Tage" << kNavy;
    QTest::newRow("from March, 20 days by law, 16,67 shown")
        << QStringList{"20", "5", "5"} << "01032026" << false << "16,67"
        << "Gesetzlicher Mindesturlaub: 20,00 Tage – mehr als berechnet" << kDarkRed;
    QTest::newRow("three days a week, severely disabled: 12 + 3 by law")
        << QStringList{"30", "5", "3"} << "01012026" << true << "23,00"
        << "Gesetzlicher Mindesturlaub: 15,00 Tage" << kNavy;
    QTest::newRow("four days from August: 6,67 rounds up to 7")
        << QStringList{"20", "5", "4"} << "01082026" << false << "6,67"
        << "Gesetzlicher Mindesturlaub: 7,00 Tage – mehr als berechnet" << kDarkRed;
}

void TestFigureHints::statutory_vacation_after_rechnen()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, start);
    QFETCH(bool, schwerb);
    QFETCH(QString, anspruch);
    QFETCH(QString, hint);
    QFETCH(QColor, colour);
    Gui gui;
    gui.clickTab(Tf_Menue::PageUrlaub);
    enter(gui, QStringLiteral("le_U_Standard"), inputs[0]);
    enter(gui, QStringLiteral("le_U_SollTage"), inputs[1]);
    enter(gui, QStringLiteral("le_U_IstTage_MA"), inputs[2]);
    // Tab brought the keyboard into the hiring date, its day selected
    QCOMPARE(testsupport::focusName(), QStringLiteral("dtp_U_Start"));
    QTest::keyClicks(QApplication::focusWidget(), start);
    QCOMPARE(gui.find<QDateEdit>(QStringLiteral("dtp_U_Start"))->date(),
             QDate::fromString(start, QStringLiteral("ddMMyyyy")));
    QCOMPARE(gui.find<QDateEdit>(QStringLiteral("dtp_U_beschaeftigt_bis"))->date(),
             QDate(2026, 12, 31));
    if (schwerb)
        QTest::mouseClick(gui.find<QCheckBox>(QStringLiteral("cb_U_Schwerb")), Qt::LeftButton);
    gui.click(QStringLiteral("b_Berechnen"));
    QCOMPARE(shown(gui, QStringLiteral("le_U_Anspruch")), anspruch);
    auto *label = gui.find<QLabel>(QStringLiteral("l_U_Mindesturlaub"));
    QCOMPARE(label->text(), hint);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // under the result row, all of it to be read
    QVERIFY(label->geometry().top() >=
            field(gui, QStringLiteral("le_U_Anspruch"))->geometry().bottom());
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
}

void TestFigureHints::statutory_vacation_emptied_by_an_incomplete_run()
{
    Gui gui;
    gui.clickTab(Tf_Menue::PageUrlaub);
    auto *label = gui.find<QLabel>(QStringLiteral("l_U_Mindesturlaub"));
    QCOMPARE(label->text(), QString()); // the entry's run stopped at the zeros
    enter(gui, QStringLiteral("le_U_Standard"), QStringLiteral("30"));
    enter(gui, QStringLiteral("le_U_SollTage"), QStringLiteral("5"));
    enter(gui, QStringLiteral("le_U_IstTage_MA"), QStringLiteral("3"));
    gui.click(QStringLiteral("b_Berechnen"));
    // 27.03.2023 to 31.12.2026: the waiting period is long over, the full year holds
    QCOMPARE(shown(gui, QStringLiteral("le_U_Anspruch")), QStringLiteral("18,00"));
    QCOMPARE(label->text(), QStringLiteral("Gesetzlicher Mindesturlaub: 12,00 Tage"));

    // the check box changes the law's minimum as it changes the entitlement
    QTest::mouseClick(gui.find<QCheckBox>(QStringLiteral("cb_U_Schwerb")), Qt::LeftButton);
    QCOMPARE(shown(gui, QStringLiteral("le_U_Anspruch")), QStringLiteral("23,00"));
    QCOMPARE(label->text(), QStringLiteral("Gesetzlicher Mindesturlaub: 15,00 Tage"));

    enter(gui, QStringLiteral("le_U_SollTage"), QStringLiteral("0"));
    gui.click(QStringLiteral("b_Berechnen"));
    QCOMPARE(shown(gui, QStringLiteral("le_U_Anspruch")), QStringLiteral("23,00")); // kept
    QCOMPARE(label->text(), QString());
    QTest::mouseClick(gui.find<QCheckBox>(QStringLiteral("cb_U_Schwerb")), Qt::LeftButton);
    QCOMPARE(label->text(), QString()); // still no complete run behind it

    enter(gui, QStringLiteral("le_U_SollTage"), QStringLiteral("5"));
    gui.click(QStringLiteral("b_Berechnen"));
    QCOMPARE(label->text(), QStringLiteral("Gesetzlicher Mindesturlaub: 12,00 Tage"));
}

// A trainee is exempt from the minimum wage: with "Auszubildende(r)" ticked the line names the
// trainees' minimum pay, and nothing where a collective agreement sets the pay.
void TestFigureHints::trainee_line_replaces_the_minimum_wage_line()
{
    Gui gui;
    gui.clickTab(Tf_Menue::PageStundenlohn);
    enter(gui, QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("724"));
    enter(gui, QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("40"));
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Stundenlohn")), QStringLiteral("4,18"));
    const QString minimumWage =
        QStringLiteral("Unter dem gesetzlichen Mindestlohn von 13,90 € (ab 01.01.2026)");
    QCOMPARE(labelText(gui, QStringLiteral("l_SLB_Mindestlohn")), minimumWage);

    auto *azubi = gui.find<QCheckBox>(QStringLiteral("cb_SLB_Azubi"));
    auto *jahr = gui.find<QSpinBox>(QStringLiteral("sb_SLB_Ausbildungsjahr"));
    auto *beginn = gui.find<QSpinBox>(QStringLiteral("sb_SLB_Ausbildungsbeginn"));
    auto *tarif = gui.find<QCheckBox>(QStringLiteral("cb_SLB_Tarif"));
    QVERIFY(azubi && jahr && beginn && tarif);
    QCOMPARE(azubi->text(), QStringLiteral("Auszubildende(r)"));
    QCOMPARE(tarif->text(), QStringLiteral("Vergütung nach Tarifvertrag"));
    QCOMPARE(jahr->minimum(), 1);
    QCOMPARE(jahr->maximum(), 4);
    QCOMPARE(beginn->value(), 2026); // the year of the clock
    // in the hint area under the hourly wage, above the hint line
    auto *wage = field(gui, QStringLiteral("le_SLB_Stundenlohn"));
    auto *line = gui.find<QLabel>(QStringLiteral("l_SLB_Mindestlohn"));
    QVERIFY(azubi->geometry().top() >= wage->geometry().bottom());
    QVERIFY(line->geometry().top() >= jahr->geometry().bottom());
    QVERIFY(!jahr->isEnabled() && !beginn->isEnabled() && !tarif->isEnabled());

    // 724 € is the first year's minimum for a start in 2026: no line at all
    QTest::mouseClick(azubi, Qt::LeftButton);
    QVERIFY(jahr->isEnabled() && beginn->isEnabled() && tarif->isEnabled());
    QCOMPARE(line->text(), QString());
    // the second year asks for 854 €
    jahr->setFocus(Qt::TabFocusReason);
    QTest::keyClick(jahr, Qt::Key_Up);
    QCOMPARE(jahr->value(), 2);
    QCOMPARE(line->text(), QStringLiteral("Unter der Mindestvergütung für Auszubildende von "
                                          "854,00 € (2. Ausbildungsjahr, Beginn 2026, § 17 "
                                          "BBiG)"));
    QCOMPARE(line->palette().color(QPalette::WindowText), kDarkRed);
    // a start in 2025: 805 €
    beginn->setFocus(Qt::TabFocusReason);
    QTest::keyClick(beginn, Qt::Key_Down);
    QCOMPARE(line->text(), QStringLiteral("Unter der Mindestvergütung für Auszubildende von "
                                          "805,00 € (2. Ausbildungsjahr, Beginn 2025, § 17 "
                                          "BBiG)"));
    // a collective agreement sets the pay: nothing
    QTest::mouseClick(tarif, Qt::LeftButton);
    QCOMPARE(line->text(), QString());
    QTest::mouseClick(tarif, Qt::LeftButton);
    QVERIFY(!line->text().isEmpty());
    // training begun before 2020 has no statutory minimum
    beginn->selectAll();
    QTest::keyClicks(beginn, QStringLiteral("2019"));
    QCOMPARE(beginn->value(), 2019);
    QCOMPARE(line->text(), QString());
    // not a trainee any more: the minimum wage again
    QTest::mouseClick(azubi, Qt::LeftButton);
    QCOMPARE(line->text(), minimumWage);
    // the page's own figures never change with the boxes
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Stundenlohn")), QStringLiteral("4,18"));
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("4,18"));
}

void TestFigureHints::trainee_boxes_are_saved_with_the_page()
{
    PageContent saved;
    {
        Gui gui;
        gui.clickTab(Tf_Menue::PageStundenlohn);
        enter(gui, QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("724"));
        enter(gui, QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("40"));
        QTest::mouseClick(gui.find<QCheckBox>(QStringLiteral("cb_SLB_Azubi")), Qt::LeftButton);
        auto *jahr = gui.find<QSpinBox>(QStringLiteral("sb_SLB_Ausbildungsjahr"));
        jahr->setFocus(Qt::TabFocusReason);
        QTest::keyClick(jahr, Qt::Key_Up);
        QTest::keyClick(jahr, Qt::Key_Up);
        saved = gui.menue()->stp_SLB()->content();
    }
    QCOMPARE(saved.value(u"cb_SLB_Azubi"), QStringLiteral("1"));
    QCOMPARE(saved.value(u"sb_SLB_Ausbildungsjahr"), QStringLiteral("3"));
    QCOMPARE(saved.value(u"sb_SLB_Ausbildungsbeginn"), QStringLiteral("2026"));
    QCOMPARE(saved.value(u"cb_SLB_Tarif"), QStringLiteral("0"));
    QCOMPARE(saved.find(u"sb_SLB_Ausbildungsjahr")->kind, ContentKind::Choice);

    Gui gui;
    gui.menue()->stp_SLB()->restore(saved);
    QCOMPARE(gui.menue()->stp_SLB()->content(), saved);
    QVERIFY(gui.find<QSpinBox>(QStringLiteral("sb_SLB_Ausbildungsjahr"))->isEnabled());
    QCOMPARE(labelText(gui, QStringLiteral("l_SLB_Mindestlohn")),
             QStringLiteral("Unter der Mindestvergütung für Auszubildende von 977,00 € "
                            "(3. Ausbildungsjahr, Beginn 2026, § 17 BBiG)"));
}

// A percentage its own check refuses stays out of the rate, whichever field recomputes it next,
// until it is corrected; the sheet marks it.
void TestFigureHints::refused_percentage_stays_out_of_the_rate()
{
    Gui gui;
    gui.clickTab(Tf_Menue::PageStundenlohn);
    enter(gui, QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("3000"));
    enter(gui, QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("40"));
    enter(gui, QStringLiteral("le_SLB_Sozial_P"), QStringLiteral("20"));
    // 17,31 + 3,462
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("20,77"));
    enter(gui, QStringLiteral("le_SLB_Sach_P"), QStringLiteral("100"));
    NumberEdit *sach = field(gui, QStringLiteral("le_SLB_Sach_P"));
    QCOMPARE(gui.balloonText(QStringLiteral("le_SLB_Sach_P")), QStringLiteral("Unmöglich?"));
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_SLB_Sach_P"));
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("20,77"));

    // the sheet prints it, marked, and a line says why
    const SheetContent sheet = gui.menue()->calculationSheet(Tf_Menue::PageStundenlohn).content();
    QStringList rows;
    for (const SheetSection &section : sheet.sections)
        for (const SheetRow &row : section.rows)
            rows << row.label + u' ' + row.values.join(u' ') + u' ' + row.formula;
    QVERIFY2(rows.contains(QStringLiteral("Sachkosten 0,00 100,0 Eingabe; der Prozentsatz ist "
                                          "unmöglich und nicht berücksichtigt")),
             qPrintable(rows.join(u'|')));
    QVERIFY2(sheet.hints.contains(
                 QStringLiteral("Sachkosten: 100,0 % nicht berücksichtigt (unmöglicher Wert)")),
             qPrintable(sheet.hints.join(u'|')));

    // another field recomputes the rate: the weekly hours, changed on "Ausfallfaktoren" and
    // handed over on the way back
    gui.clickTab(Tf_Menue::PageAusfall);
    enter(gui, QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("38"));
    gui.clickTab(Tf_Menue::PageStundenlohn);
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Wochenstunden")), QStringLiteral("38,00"));
    // 3000 / (38 × 52 / 12) = 18,22; + 20 % = 21,864; Sachkosten 100 % still out
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Stundenlohn")), QStringLiteral("18,22"));
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("21,86"));
    QCOMPARE(sach->text(), QStringLiteral("100,0")); // still shown

    // corrected, it counts: 18,22 + 3,644 + 1,822
    enter(gui, QStringLiteral("le_SLB_Sach_P"), QStringLiteral("10"));
    QCOMPARE(gui.balloonText(QStringLiteral("le_SLB_Sach_P")), QString());
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("23,69"));
    const SheetContent corrected =
        gui.menue()->calculationSheet(Tf_Menue::PageStundenlohn).content();
    QVERIFY(!corrected.hints.join(u'|').contains(QStringLiteral("nicht berücksichtigt")));
}

// Added periods are compared, as one employment, with their sum.
void TestFigureHints::added_periods_are_compared_as_one_employment()
{
    Gui gui;
    gui.clickTab(Tf_Menue::PageUrlaub);
    enter(gui, QStringLiteral("le_U_Standard"), QStringLiteral("20"));
    enter(gui, QStringLiteral("le_U_SollTage"), QStringLiteral("5"));
    enter(gui, QStringLiteral("le_U_IstTage_MA"), QStringLiteral("5"));
    // 01.01.2026 to 30.06.2026 at five days, then 01.07. to 31.12. at five days: together the
    // whole year, and the waiting period is over on 01.07.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("01012026"));
    auto *bis = gui.find<QDateEdit>(QStringLiteral("dtp_U_beschaeftigt_bis"));
    bis->setDate(QDate(2026, 6, 30));
    gui.click(QStringLiteral("b_Berechnen"));
    QCOMPARE(shown(gui, QStringLiteral("le_U_Anspruch")), QStringLiteral("10,00"));
    auto *label = gui.find<QLabel>(QStringLiteral("l_U_Mindesturlaub"));
    // read as its labels say: hired on 01.01., employed until 30.06.: six twelfths
    QCOMPARE(label->text(), QStringLiteral("Gesetzlicher Mindesturlaub: 10,00 Tage"));

    gui.click(QStringLiteral("sb_U_Plus"));
    QCOMPARE(shown(gui, QStringLiteral("le_U_Summe")), QStringLiteral("10,00"));
    QCOMPARE(label->text(), QStringLiteral("Gesetzlicher Mindesturlaub der addierten Zeiträume "
                                           "(01.01.2026 bis 30.06.2026): 10,00 Tage"));
    bis->setDate(QDate(2026, 12, 31));
    gui.click(QStringLiteral("sb_U_Plus"));
    QCOMPARE(shown(gui, QStringLiteral("le_U_Summe")), QStringLiteral("20,00"));
    // as one employment the full year holds; each period alone would give twelfths
    QCOMPARE(label->text(), QStringLiteral("Gesetzlicher Mindesturlaub der addierten Zeiträume "
                                           "(01.01.2026 bis 31.12.2026): 20,00 Tage"));
    QCOMPARE(gui.menue()->stp_Urlaub()->periods().size(), 2);
}

void TestFigureHints::period_across_new_year_has_its_line()
{
    Gui gui;
    gui.clickTab(Tf_Menue::PageUrlaub);
    enter(gui, QStringLiteral("le_U_Standard"), QStringLiteral("20"));
    enter(gui, QStringLiteral("le_U_SollTage"), QStringLiteral("5"));
    enter(gui, QStringLiteral("le_U_IstTage_MA"), QStringLiteral("5"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("01102026"));
    auto *line = gui.find<QLabel>(QStringLiteral("l_U_Jahreswechsel"));
    QVERIFY(line);
    QCOMPARE(line->text(), QString()); // 01.10.2026 to 31.12.2026
    gui.find<QDateEdit>(QStringLiteral("dtp_U_beschaeftigt_bis"))->setDate(QDate(2027, 3, 31));
    QCOMPARE(shown(gui, QStringLiteral("le_U_Monate")), QStringLiteral("6,00"));
    QCOMPARE(line->text(),
             QStringLiteral("Der Zeitraum reicht über den Jahreswechsel: Die Monate werden über "
                            "die Jahre gezählt (höchstens 12), der gesetzliche Mindesturlaub gilt "
                            "je Kalenderjahr."));
    // each year's part, never one year's figure as the whole
    QCOMPARE(labelText(gui, QStringLiteral("l_U_Mindesturlaub")),
             QStringLiteral("Gesetzlicher Mindesturlaub: 10,00 Tage (2026: 5,00 Tage, 2027: 5,00 "
                            "Tage)"));
    // all of both lines to be read, once the page has laid them out
    auto *minimum = gui.find<QLabel>(QStringLiteral("l_U_Mindesturlaub"));
    QTRY_VERIFY_WITH_TIMEOUT(line->heightForWidth(line->width()) <= line->height() &&
                                 minimum->heightForWidth(minimum->width()) <= minimum->height(),
                             2000);
    QVERIFY(line->geometry().top() >= minimum->geometry().bottom());
    QVERIFY(line->geometry().bottom() <= gui.find(QStringLiteral("stp_Urlaub"))->height());
}

QTEST_MAIN(TestFigureHints)
#include "test_figure_hints.moc"
