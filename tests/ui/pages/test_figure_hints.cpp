// The hints beside the figures: the surcharge that makes up for the downtime factor and its
// hand-over to the hourly rate, the minimum wage under the hourly wage, and the statutory
// minimum vacation under the entitlement.
#include "support/examples.h"
#include "support/guitest.h"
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
    QCOMPARE(z->toolTip(), QStringLiteral("Ausfallfaktor × 100 / (100 − Ausfallfaktor)"));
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
    QTest::newRow("worked example: F 39,4 gives 65,0")
        << kWorkedExample << examples::kDowntimeFactor << examples::kDowntimeSurcharge;
    QTest::newRow("billed hours left at 1,0: F 97,9")
        << QStringList{"38,5", "5", "28", "12", "12", ""} << "97,9"
        << "4661,9";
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
    QCOMPARE(shown(gui, z), QStringLiteral("1539,3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
    QCOMPARE(shown(gui, f), QStringLiteral("39,4"));
    QCOMPARE(shown(gui, z), QStringLiteral("65,0"));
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
    QCOMPARE(shown(gui, QStringLiteral("le_GKF_Zuschlag")), QStringLiteral("65,0"));
    gui.click(QStringLiteral("b_GKF_Zuschlag_uebernehmen"));

    QCOMPARE(gui.find<TabPager>(QStringLiteral("stp_Gesamt"))->currentIndex(),
             int(Tf_Menue::PageStundenlohn));
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Ausfall_P")), QStringLiteral("65,0"));
    // 17,31 + 17,31 × 65 / 100 = 28,5615
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("28,56"));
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

    // the billed hours left at 1,0: F 98,0 and Z 4900,0, which no percentage can be
    enterDowntime(gui, {"40", "5", "30", "10", "10", ""});
    QCOMPARE(shown(gui, QStringLiteral("le_GKF_Ausfallfaktor")), QStringLiteral("98,0"));
    gui.click(QStringLiteral("b_GKF_Zuschlag_uebernehmen"));
    NumberEdit *p = field(gui, QStringLiteral("le_SLB_Ausfall_P"));
    QCOMPARE(p->text(), QStringLiteral("4900,0"));
    const Balloon *balloon = BalloonService::balloonOf(p);
    QVERIFY(balloon);
    QCOMPARE(balloon->balloonText(), QStringLiteral("Unmöglich?"));
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_SLB_Ausfall_P"));
    // as with a typed impossible percentage, this exit does not take it into the rate
    QCOMPARE(shown(gui, QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("19,04"));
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
    QTest::newRow("2026: exactly 13,90 is not below") << QDate(2026, 6, 1) << "2409,33"
                                                      << "13,90"
                                                      << "";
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

QTEST_MAIN(TestFigureHints)
#include "test_figure_hints.moc"
