#pragma once

#include "widgets/printing.h"

class QPrinter;

// A QPrinter, set up on the first preview and kept for the next.
class QtSheetPrinter : public SheetPrinter
{
public:
    QtSheetPrinter();
    ~QtSheetPrinter() override;

    std::unique_ptr<QDialog> preview(QWidget *parent, const QString &title,
                                     std::function<void(QPagedPaintDevice *)> paint) override;

private:
    std::unique_ptr<QPrinter> m_printer;
};
