/*
 * Asks for one line of text, either through the process-wide answerer when one is set, or through
 * a modal QInputDialog whose cancel yields no value.
 */
#include "widgets/textquestion.h"

#include <QInputDialog>

namespace {
TextQuestion::Answerer g_answerer;
} // namespace

void TextQuestion::setAnswerer(Answerer answerer)
{
    g_answerer = std::move(answerer);
}

std::optional<QString> TextQuestion::ask(QWidget *parent, const TextRequest &request)
{
    // An empty answerer falls through to the dialog, so setting an empty one restores the real
    // question.
    if (g_answerer)
        return g_answerer(request);
    QInputDialog dialog(parent);
    dialog.setWindowTitle(request.caption);
    dialog.setLabelText(request.label);
    dialog.setTextValue(request.proposal);
    // wide enough that the title bar shows the whole caption
    dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(request.caption) * 2 + 80);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}
