#include "ui/print/sheetpreview.h"

#include "ui/print/calculationsheet.h"
#include "widgets/accessibility.h"
#include "widgets/errorreport.h"
#include "widgets/filedialogs.h"
#include "widgets/messageboxes.h"
#include "widgets/printing.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

namespace {

QString proposedPath(const CalculationSheet &sheet)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // a fresh account may have no documents folder yet
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(sheet.pdfFileName());
}

} // namespace

SheetPreview::SheetPreview(QWidget *window) : m_window(window) {}

SheetPreview::~SheetPreview() = default;

void SheetPreview::exec(const CalculationSheet &sheet)
{
    if (!m_printer) {
        QString error;
        auto *printing = ModuleLoader::load<Printing>(kPrintModule, &error);
        if (!printing) {
            MessageBoxes::show(m_window, {QMessageBox::Warning, QStringLiteral("Drucken"), error,
                                          QMessageBox::Ok});
            return;
        }
        m_printer = printing->createPrinter();
    }
    const std::unique_ptr<QDialog> preview =
        m_printer->preview(m_window, sheet.title(), [&sheet](QPagedPaintDevice *device) {
            ErrorReport::guarded([&] { sheet.print(device); });
        });
    QDialog &dialog = *preview;
    dialog.setObjectName(QStringLiteral("dlg_Druckvorschau"));
    dialog.setWindowTitle(QStringLiteral("Druckvorschau: ") + sheet.title());

    // below the preview, where it is seen whatever the width of the toolbar
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *pdf =
        buttons->addButton(QStringLiteral("Als PDF speichern…"), QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("b_Als_PDF_speichern"));
    pdf->setToolTip(QStringLiteral("Das Kalkulationsblatt als PDF-Datei speichern"));
    QPushButton *close =
        buttons->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("b_Druckvorschau_schliessen"));
    // Enter in the preview saves nothing by surprise
    pdf->setAutoDefault(false);
    close->setAutoDefault(false);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // the toolbar's page number and zoom have no label of their own
    for (QComboBox *zoom : dialog.findChildren<QComboBox *>())
        accessibility::nameField(zoom, QStringLiteral("Vergrößerung"));
    for (QLineEdit *page : dialog.findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(page->parentWidget()))
            accessibility::nameField(page, QStringLiteral("Seite"));
    }
    accessibility::nameControlsIn(&dialog);
    if (auto *layout = qobject_cast<QBoxLayout *>(dialog.layout())) {
        buttons->setContentsMargins(6, 0, 6, 6);
        layout->addWidget(buttons);
    }
    onEvent(pdf, &QPushButton::clicked, &dialog, [&dialog, &sheet] {
        // saved, the sheet is done with; a failure leaves the preview open to try again
        if (saveAsPdf(&dialog, sheet))
            dialog.accept();
    });

    // a whole A4 page in view where the screen allows it
    QSize size(720, 900);
    if (const QScreen *screen = m_window ? m_window->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    dialog.resize(size);
    dialog.exec();
}

bool SheetPreview::saveAsPdf(QWidget *parent, const CalculationSheet &sheet)
{
    QString path =
        FileDialogs::saveFileName(parent, {QStringLiteral("Als PDF speichern"), proposedPath(sheet),
                                           QStringLiteral("PDF-Dateien (*.pdf)")});
    if (path.isEmpty())
        return false;
    // a name typed without its ending still becomes a PDF file
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    QString message;
    if (sheet.writePdf(path, &message))
        return true;
    MessageBoxes::show(parent, {QMessageBox::Warning, QStringLiteral("Als PDF speichern"), message,
                                QMessageBox::Ok});
    return false;
}
