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
    if (g_answerer)
        return g_answerer(request);
    bool ok = false;
    const QString text = QInputDialog::getText(parent, request.caption, request.label,
                                               QLineEdit::Normal, request.proposal, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}
