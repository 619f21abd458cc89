/*
 * Builds the screenshot page: two check boxes above a fixed-size picture box, a button below it,
 * and a hidden line edit that keeps the last file's path. A click grabs the main window given to
 * setMainWindow and writes it as a JPEG into a Bilder folder below the program folder. It then
 * reads that file back into the picture box. The check boxes pass their state to the picture box's
 * stretch and aspect settings. Every failure leaves the handler as a std::runtime_error carrying
 * the message text.
 */
#include "ui/about/screenshotpage.h"

#include "core/folders.h"
#include "core/settings.h"
#include "widgets/errorreport.h"
#include "widgets/look.h"
#include "widgets/picturebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString &text)
{
    // The message becomes UTF-8 bytes in the exception, and the caller turns it back into text to
    // show.
    throw std::runtime_error(text.toStdString());
}

// The window's own rendering of its client area and controls: covering windows never appear.
QImage renderClientArea(QWidget *window)
{
    // Converting to RGB888 drops any alpha channel, so the encoder gets plain 24-bit pixels.
    return window->grab().toImage().convertToFormat(QImage::Format_RGB888);
}

// Baseline JPEG, quality 90, 24-bit; an existing file is overwritten.
void writeJpeg(const QImage &image, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("Datei %1 kann nicht erstellt werden. %2")
                 .arg(QDir::toNativeSeparators(path), file.errorString()));
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image))
        fail(file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString());
    // Flushing before close raises a write error still held in the buffer, because close itself
    // reports nothing.
    if (!file.flush())
        fail(file.errorString());
    file.close();
}

QImage readPicture(const QString &path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    // A null image means the file could not be decoded, and the reader's error string says why.
    if (image.isNull())
        fail(reader.errorString());
    return image;
}

} // namespace

ScreenshotPage::ScreenshotPage(const StartupSettings &settings, QWidget *parent)
    : QWidget(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("stp_Bildschirmfoto"));

    auto *top = new QWidget;
    top->setObjectName(QStringLiteral("p_Bild_oben"));
    top->setFixedHeight(23);
    m_strech = new QCheckBox(QStringLiteral("Bild einpassen"));
    m_strech->setObjectName(QStringLiteral("cb_Strech"));
    m_proportional = new QCheckBox(QStringLiteral("Proportion beibehalten"));
    m_proportional->setObjectName(QStringLiteral("cb_proportional"));
    look::setTextColor(m_strech, look::navy, {QPalette::WindowText, QPalette::ButtonText});
    look::setTextColor(m_proportional, look::navy, {QPalette::WindowText, QPalette::ButtonText});
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(4, 0, 4, 0);
    topLayout->setSpacing(16);
    topLayout->addWidget(m_strech);
    topLayout->addWidget(m_proportional);
    topLayout->addStretch();

    m_picture = new PictureBox;
    m_picture->setObjectName(QStringLiteral("i_Bildschirmfoto"));
    m_picture->setFixedSize(661, 269);

    auto *bottom = new QWidget;
    bottom->setObjectName(QStringLiteral("p_Bildschirm_unten"));
    bottom->setFixedHeight(28);
    m_button = new QPushButton(QStringLiteral("Bildschirmfoto"));
    m_button->setObjectName(QStringLiteral("b_Bildschirmfoto"));
    look::setTextColor(m_button, look::navy, {QPalette::WindowText, QPalette::ButtonText});
    // The line edit is parented to the bottom bar but never added to its layout and stays hidden.
    // It only keeps the path for e_Bildverzeichnis.
    m_path = new QLineEdit(bottom);
    m_path->setObjectName(QStringLiteral("e_Bildverzeichnis"));
    m_path->hide();
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 2, 0, 2);
    bottomLayout->addStretch();
    bottomLayout->addWidget(m_button);
    bottomLayout->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    // The stretch sits between the check-box bar and the picture, so extra height goes above the
    // picture and the button bar stays at the bottom.
    layout->addStretch();
    layout->addWidget(m_picture, 0, Qt::AlignLeft);
    layout->addWidget(bottom);

    onEvent(m_button, &QPushButton::clicked, this, [this] { b_BildschirmfotoClick(); });
    onEvent(m_strech, &QCheckBox::clicked, this, [this] { cb_StrechClick(); });
    onEvent(m_proportional, &QCheckBox::clicked, this, [this] { cb_proportionalClick(); });
}

void ScreenshotPage::b_BildschirmfotoClick()
{
    // completeBaseName drops only the last suffix, so a program file app.v2.exe gives the folder
    // name app.v2.
    const QString folder = programFolder(m_settings.programFile, 1) + QStringLiteral("/pelvar/") +
                           QFileInfo(m_settings.programFile).completeBaseName() +
                           QStringLiteral("/Bilder");
    if (!QDir(folder).exists())
        QDir().mkpath(folder); // a failure shows when the file is written
    // The name carries the settings clock to the second, so two clicks within one second share a
    // file name and the later picture replaces the earlier one.
    const QString path = folder + QStringLiteral("/Bildschirmfoto_") +
                         m_settings.now().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
                         QStringLiteral(".jpg");
    // The path is shown before the main-window check, so it is set even when the capture then
    // fails.
    m_path->setText(QDir::toNativeSeparators(path));
    // m_mainWindow is a QPointer, so it reads null both before setMainWindow is called and after
    // the window is deleted.
    if (!m_mainWindow)
        fail(QStringLiteral("Kein Hauptfenster für das Bildschirmfoto"));
    writeJpeg(renderClientArea(m_mainWindow), path);
    // shown as decoded from disk, so the picture is what a mail would attach
    m_picture->setPicture(readPicture(path));
    // Pending events, the picture box's repaint among them, are handled before the click handler
    // returns.
    QCoreApplication::processEvents();
}

void ScreenshotPage::cb_StrechClick()
{
    // clicked comes only from the user, not from setChecked, so a check state set in code does not
    // reach the picture box until the next click.
    m_picture->setStretch(m_strech->isChecked());
}

void ScreenshotPage::cb_proportionalClick()
{
    m_picture->setKeepAspect(m_proportional->isChecked());
}
