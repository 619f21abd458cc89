#pragma once

#include <memory>

class CalculationSheet;
class QWidget;
class SheetPrinter;

// The print preview of a calculation sheet ("dlg_Druckvorschau"), from which it is printed or
// saved as PDF. The printer and its module are set up on first use, never at program start.
class SheetPreview
{
public:
    explicit SheetPreview(QWidget *window);
    ~SheetPreview();

    // Shows the modal preview; returns once it is closed. Without the printing module, a German
    // message naming it stands in for the preview.
    void exec(const CalculationSheet &sheet);

    // Asks for a file name (the sheet's name in the documents folder is proposed) and writes
    // the PDF; a failure is told in a message box. True once the file is written.
    static bool saveAsPdf(QWidget *parent, const CalculationSheet &sheet);

private:
    QWidget *m_window;
    std::unique_ptr<SheetPrinter> m_printer;
};
