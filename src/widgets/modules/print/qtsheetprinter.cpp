/*
 * Shows a sheet in a Qt print preview dialog that draws through a caller-supplied paint callback.
 * The printer behind it is made once per QtSheetPrinter and shared by every preview it opens.
 */
#include "widgets/modules/print/qtsheetprinter.h"

#include <QGraphicsView>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

QtSheetPrinter::QtSheetPrinter() = default;

QtSheetPrinter::~QtSheetPrinter() = default;

std::unique_ptr<QDialog> QtSheetPrinter::preview(QWidget *parent, const QString &title,
                                                 std::function<void(QPagedPaintDevice *)> paint)
{
    // A4, grayscale and high resolution are set on the first preview only, so settings changed on
    // the kept printer carry over to later previews; the document name is renamed every time.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageSize(QPageSize(QPageSize::A4));
        m_printer->setColorMode(QPrinter::GrayScale);
    }
    m_printer->setDocName(title);

    auto dialog = std::make_unique<QPrintPreviewDialog>(m_printer.get(), parent);
    // Adapts paintRequested's QPrinter to the QPagedPaintDevice callback; with the dialog as
    // context, the connection ends when the dialog is deleted.
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                     [paint = std::move(paint)](QPrinter *printer) { paint(printer); });
    // the preview and the view of its pages inside both take the focus
    if (auto *previewWidget = dialog->findChild<QPrintPreviewWidget *>()) {
        previewWidget->setAccessibleName(QStringLiteral("Druckvorschau"));
        if (auto *pages = previewWidget->findChild<QGraphicsView *>())
            pages->setAccessibleName(QStringLiteral("Seiten des Kalkulationsblatts"));
    }
    return dialog;
}
