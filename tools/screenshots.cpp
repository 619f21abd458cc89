// Renders the main window's pages and the about dialog offscreen into PNG pictures, and the
// frames of the help video made from them.
#include "ui/about/about_dlg.h"
#include "ui/pages/companypage.h"
#include "ui/pages/costlines.h"
#include "ui/pages/downtimepage.h"
#include "ui/pages/holidaydialog.h"
#include "ui/print/calculationsheet.h"
#include "ui/shell/documentsession.h"
#include "ui/shell/mainmenubar.h"
#include "ui/shell/menue_f.h"
#include "ui/shell/startup.h"
#include "widgets/filedialogs.h"
#include "widgets/messageboxes.h"
#include "widgets/numberedit.h"
#include "widgets/sectionbox.h"
#include "widgets/tabpager.h"
#include "widgets/textquestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>

namespace {

struct Picture
{
    QString name;
    QImage image;
};

QImage rendered(QWidget *w)
{
    QCoreApplication::processEvents();
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool save(const QImage &image, const QString &path)
{
    if (image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Types into a field and leaves it with Tab, as a user does.
void enter(QWidget *window, const char *name, const QString &text)
{
    auto *field = window->findChild<QWidget *>(QString::fromLatin1(name));
    if (!field)
        return;
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

void openSection(SectionBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, box->checkBoxRect().center());
}

// The worked examples of the help pages, so the pictures show the calculators at work.
void fillExamples(Tf_Menue *menue)
{
    DowntimePage *gkf = menue->stp_GFK();
    enter(menue, "le_GKF_Wochenstunden", QStringLiteral("40"));
    enter(menue, "le_GKF_Arbeitstage", QStringLiteral("5"));
    openSection(gkf->gb_GKF_Urlaub());
    enter(menue, "le_GKF_Urlaubstage", QStringLiteral("30"));
    enter(menue, "le_GKF_Krank", QStringLiteral("10"));
    openSection(gkf->gb_GKF_Feiertage());
    enter(menue, "le_GKF_Feiertage", QStringLiteral("10"));
    enter(menue, "le_GKF_verrechnet", QStringLiteral("30"));
}

void fillHourlyExample(Tf_Menue *menue)
{
    enter(menue, "le_SLB_Bruttolohn", QStringLiteral("3000"));
    enter(menue, "le_SLB_Wochenstunden", QStringLiteral("40"));
    enter(menue, "le_SLB_Sozial_P", QStringLiteral("20"));
    enter(menue, "le_SLB_Sach_E", QStringLiteral("2,5"));
}

void fillVacationExample(Tf_Menue *menue)
{
    enter(menue, "le_U_Standard", QStringLiteral("30"));
    enter(menue, "le_U_SollTage", QStringLiteral("5"));
    enter(menue, "le_U_IstTage_MA", QStringLiteral("3"));
    // hired on 27 March of this year: nine months up to the end of the year
    if (auto *start = menue->findChild<QDateEdit *>(QStringLiteral("dtp_U_Start")))
        start->setDate(QDate(QDate::currentDate().year(), 3, 27));
    if (auto *b = menue->findChild<QAbstractButton *>(QStringLiteral("b_Berechnen")))
        b->click();
}

// The company page's example: the pages' one employee, the owner's hours, the employer's
// shares, some overheads and the profit; scrolled to the result, so the bar shows.
void fillCompanyExample(Tf_Menue *menue)
{
    CompanyPage *page = menue->stp_Betrieb();
    enter(menue, "le_BTR_Inhaberstunden", QStringLiteral("1200"));
    enter(menue, "le_BTR_Sozialversicherung", QStringLiteral("21,15"));
    enter(menue, "le_BTR_Berufsgenossenschaft", QStringLiteral("2,5"));
    enter(menue, "le_BTR_U1", QStringLiteral("1,6"));
    enter(menue, "le_BTR_U2", QStringLiteral("0,44"));
    enter(menue, "le_BTR_U3", QStringLiteral("0,15"));
    enter(menue, "le_BTR_Urlaubsgeld", QStringLiteral("1500"));
    const QStringList amounts{QStringLiteral("9600"), QStringLiteral("7200"),
                              QStringLiteral("2400"), QString(), QStringLiteral("3000")};
    for (int i = 0; i < amounts.size() && i < page->costLines()->count(); ++i) {
        if (!amounts[i].isEmpty())
            enter(menue, qPrintable(page->costLines()->amountAt(i)->objectName()), amounts[i]);
    }
    enter(menue, "le_BTR_Unternehmerlohn", QStringLiteral("42000"));
    enter(menue, "le_BTR_Wagnis", QStringLiteral("8"));
    // the result and its bar stand at the end of the page
    QCoreApplication::processEvents();
    page->scrollArea()->verticalScrollBar()->setValue(
        page->scrollArea()->verticalScrollBar()->maximum());
}

// A business year of two employees saved to a file: the menu bar with the employee switch and
// the calculation year, the second employee's hourly page shown.
QImage documentPicture(Tf_Menue *menue, const QDir &folder)
{
    TextQuestion::setAnswerer([](const TextRequest &request) -> std::optional<QString> {
        return request.proposal == u"Mitarbeiter 1" ? QStringLiteral("Müller")
                                                    : QStringLiteral("Schulz");
    });
    menue->menuBar()->a_MitarbeiterUmbenennen()->trigger();
    menue->menuBar()->a_MitarbeiterNeu()->trigger();
    TextQuestion::setAnswerer({});
    // the sheet's preview had the focus: fields leave only in the active window
    menue->activateWindow();
    (void)QTest::qWaitForWindowActive(menue);
    menue->stp_Gesamt()->selectPage(Tf_Menue::PageStundenlohn);
    enter(menue, "le_SLB_Bruttolohn", QStringLiteral("2650"));
    enter(menue, "le_SLB_Wochenstunden", QStringLiteral("39"));
    enter(menue, "le_SLB_Sozial_P", QStringLiteral("21"));
    const QString file = folder.filePath(
        QStringLiteral("Betrieb %1.tarvolo").arg(menue->documentSession()->calculationYear()));
    FileDialogs::setAnswerer([file](const SaveFileRequest &) { return file; });
    menue->menuBar()->a_Speichern()->trigger();
    FileDialogs::setAnswerer({});
    return rendered(menue);
}

// The holiday calendar opened from the page "Ausfallfaktoren", for a state the user picks.
QImage holidayDialogPicture(Tf_Menue *menue)
{
    menue->stp_GFK()->sb_GKF_Feiertagskalender()->click();
    HolidayDialog *dialog = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            dialog = menue->findChild<HolidayDialog *>();
            return dialog && dialog->isVisible();
        },
        5000);
    if (!shown) {
        std::fprintf(stderr, "the holiday calendar did not open\n");
        return {};
    }
    dialog->cb_Land()->setCurrentIndex(
        dialog->cb_Land()->findText(QStringLiteral("Nordrhein-Westfalen")));
    const QImage image = rendered(dialog);
    dialog->reject();
    QCoreApplication::processEvents();
    return image;
}

// The first page of the downtime page's calculation sheet, as the PDF shows it: the sheet is
// written as PDF and its page 1 rendered by pdftoppm (poppler-utils).
bool saveSheetPicture(Tf_Menue *menue, const QDir &pictures)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        std::fprintf(stderr, "pdftoppm fehlt (poppler-utils): das Bild des Blatts bleibt\n");
        return true;
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
    QString message;
    if (!menue->calculationSheet(Tf_Menue::PageAusfall).writePdf(pdf, &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return false;
    }
    QProcess render;
    render.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                            QStringLiteral("-singlefile"), pdf,
                            pictures.filePath(QStringLiteral("kalkulationsblatt"))});
    if (!render.waitForFinished(60000) || render.exitCode() != 0) {
        render.kill();
        std::fprintf(stderr, "pdftoppm: %s\n", render.readAllStandardError().constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PROGRAM_FILE PICTURE_FOLDER FRAME_FOLDER\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // a box would wait for a user who is not there
    MessageBoxes::setAnswerer([](const MessageBoxInfo &info) {
        std::fprintf(stderr, "%s\n", qPrintable(info.text));
        return QMessageBox::Ok;
    });

    StartupSettings settings = StartupSettings::defaults();
    settings.programFile = QString::fromLocal8Bit(argv[1]);
    settings.startUpdateCheck = false;
    // the saved example, its recovery copy and the recent files stay out of the user's folders
    QTemporaryDir documents;
    settings.recoveryFolder = documents.filePath(QStringLiteral("state"));
    settings.recentFilesFile = documents.filePath(QStringLiteral("zuletzt.json"));
    const QDir pictures(QString::fromLocal8Bit(argv[2]));
    const QDir frames(QString::fromLocal8Bit(argv[3]));
    QDir().mkpath(pictures.absolutePath());
    QDir().mkpath(frames.absolutePath());

    int rc = 0;
    {
        auto *startup = new Startup(settings);
        startup->create();
        Tf_Menue *menue = startup->f_Menue();
        QList<Picture> shots;
        const char *pageNames[] = {"ausfallfaktoren", "stundenlohnberechnung", "urlaub"};
        if (!QTest::qWaitForWindowActive(menue))
            std::fprintf(stderr, "the main window did not become active\n");
        for (int page = Tf_Menue::PageAusfall; page <= Tf_Menue::PageUrlaub; ++page) {
            menue->stp_Gesamt()->selectPage(page);
            if (page == Tf_Menue::PageAusfall)
                fillExamples(menue);
            else if (page == Tf_Menue::PageStundenlohn)
                fillHourlyExample(menue);
            else
                fillVacationExample(menue);
            shots.append({QString::fromLatin1(pageNames[page]), rendered(menue)});
        }
        // not in the help video, which shows the product's pages
        QList<Picture> stills;
        menue->stp_Gesamt()->selectPage(Tf_Menue::PageBetrieb);
        fillCompanyExample(menue);
        stills.append({QStringLiteral("betrieb"), rendered(menue)});
        menue->stp_Gesamt()->selectPage(Tf_Menue::PageAusfall);
        shots.append({QStringLiteral("feiertage_eines_jahres"), holidayDialogPicture(menue)});
        if (!saveSheetPicture(menue, pictures))
            rc = 1;
        shots.append({QStringLiteral("kalkulation"), documentPicture(menue, documents.path())});

        Tdlg_about *about = startup->dlg_about();
        menue->p_About();
        about->stp_about()->setCurrentIndex(Tdlg_about::PageProgramm);
        about->show();
        shots.append({QStringLiteral("ueber_das_programm"), rendered(about)});
        about->hide();

        for (const Picture &shot : std::as_const(stills)) {
            if (!save(shot.image, pictures.filePath(shot.name + QStringLiteral(".png"))))
                rc = 1;
        }
        QSize canvas;
        for (const Picture &shot : shots) {
            canvas = canvas.expandedTo(shot.image.size());
            if (!save(shot.image, pictures.filePath(shot.name + QStringLiteral(".png"))))
                rc = 1;
        }
        // even sides for the video encoder
        canvas = QSize((canvas.width() + 1) / 2 * 2, (canvas.height() + 1) / 2 * 2);
        const int framesPerPicture = 2;
        int frame = 0;
        for (const Picture &shot : shots) {
            QImage image(canvas, QImage::Format_RGB32);
            image.fill(QColor(224, 224, 232));
            QPainter painter(&image);
            painter.drawImage((canvas.width() - shot.image.width()) / 2,
                              (canvas.height() - shot.image.height()) / 2, shot.image);
            painter.end();
            for (int i = 0; i < framesPerPicture; ++i) {
                if (!save(image, frames.filePath(QStringLiteral("frame_%1.png")
                                                     .arg(frame++, 3, 10, QLatin1Char('0')))))
                    rc = 1;
            }
        }
    }
    // the windows go with the process, as in the program itself; quick_exit leaves the folder
    documents.remove();
    std::fflush(nullptr);
    std::quick_exit(rc);
}
