// Qt's own texts and formats speak German whatever the system's locale: the standard buttons of
// a question box, a field's context menu, the calendar pop-up.
#include "support/guitest.h"
#include "ui/about/about_dlg.h"
#include "ui/about/feedbackpage.h"
#include "widgets/messageboxes.h"
#include "widgets/numberedit.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using testsupport::Gui;

namespace {

// The real start-up under an English default locale, as on a system set to English.
StartupSettings englishSystem()
{
    StartupSettings s = testsupport::quietSettings();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return s;
}

QStringList withoutMnemonics(const QStringList &texts)
{
    QStringList out;
    for (QString t : texts)
        out << t.remove(u'&');
    return out;
}

} // namespace

class TestGerman : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { MessageBoxes::setAnswerer({}); }
    void start_pins_the_german_locale();
    void screenshot_question_has_the_buttons_ja_and_nein();
    void context_menu_of_a_field_is_german_and_pastes_by_the_fields_rules();
    void calendar_pop_up_shows_german_month_names();
};

void TestGerman::start_pins_the_german_locale()
{
    Gui gui(englishSystem());
    QCOMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(gui.find(QStringLiteral("dtp_U_Start"))->locale().language(), QLocale::German);
}

void TestGerman::screenshot_question_has_the_buttons_ja_and_nein()
{
    Gui gui(englishSystem());
    gui.allowModalMessageBoxes(); // the box itself is looked at and answered
    Tdlg_about *dlg = gui.startup().dlg_about();
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    QCheckBox *box = dlg->stp_Wunsch()->cb_Bildschirmfoto();
    QVERIFY(!box->isChecked());

    QString question;
    QStringList buttons;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown)
            return;
        poll.stop();
        question = shown->text();
        for (QAbstractButton *b : shown->buttons())
            buttons << b->text();
        shown->button(QMessageBox::No)->click();
    });
    poll.start();
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(question, QStringLiteral("Soll ein Foto der Anwendung gemacht werden?"));
    buttons = withoutMnemonics(buttons);
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    QVERIFY(!box->isChecked()); // "Nein" answered
}

void TestGerman::context_menu_of_a_field_is_german_and_pastes_by_the_fields_rules()
{
    Gui gui(englishSystem());
    auto *field = gui.find<NumberEdit>(QStringLiteral("le_GKF_Wochenstunden"));
    QGuiApplication::clipboard()->setText(QStringLiteral(" 38,5\n"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList texts;
    QAction *paste = nullptr;
    for (QAction *a : menu->actions()) {
        const QString t = a->text().remove(u'&').section(u'\t', 0, 0);
        texts << t;
        if (t == QStringLiteral("Einfügen"))
            paste = a;
    }
    QVERIFY2(paste, qPrintable(texts.join(u'|')));
    QVERIFY(texts.contains(QStringLiteral("Kopieren")));
    QVERIFY(!texts.contains(QStringLiteral("Paste")));
    paste->trigger();
    menu->close();
    QCOMPARE(field->text(), QStringLiteral("38,5"));
}

void TestGerman::calendar_pop_up_shows_german_month_names()
{
    Gui gui(englishSystem());
    auto *date = gui.find<QDateEdit>(QStringLiteral("dtp_U_Start"));
    date->setDate(QDate(2026, 3, 27));
    QCalendarWidget *calendar = date->calendarWidget();
    QVERIFY(calendar);
    QCOMPARE(calendar->locale().language(), QLocale::German);
    auto *month = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    QVERIFY(month);
    QCOMPARE(month->text(), QStringLiteral("März"));
    QCOMPARE(calendar->locale().dayName(1, QLocale::ShortFormat), QStringLiteral("Mo."));
}

QTEST_MAIN(TestGerman)
#include "test_german.moc"
