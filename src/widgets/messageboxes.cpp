/*
 * Routes every message box through one function that first records the box and its details, then
 * answers it from the first source set: a one-shot answer, the answerer, the fallback, and only
 * then a real modal QMessageBox. The two recorded lists stay in step, one details entry per box,
 * until clearShown empties both.
 */
#include "widgets/messageboxes.h"

#include <QApplication>
#include <QPointer>
#include <optional>

namespace {
MessageBoxes::Answerer g_answerer;
MessageBoxes::Answerer g_fallback;
std::optional<QMessageBox::StandardButton> g_nextAnswer;
QList<MessageBoxInfo> g_shown;
QStringList g_shownDetails;
} // namespace

void MessageBoxes::setAnswerer(Answerer answerer)
{
    g_answerer = std::move(answerer);
}

void MessageBoxes::setFallback(Answerer fallback)
{
    g_fallback = std::move(fallback);
}

void MessageBoxes::setNextAnswer(QMessageBox::StandardButton answer)
{
    g_nextAnswer = answer;
}

const QList<MessageBoxInfo> &MessageBoxes::shown()
{
    return g_shown;
}

const QStringList &MessageBoxes::shownDetails()
{
    return g_shownDetails;
}

void MessageBoxes::clearShown()
{
    g_shown.clear();
    g_shownDetails.clear();
}

QMessageBox::StandardButton MessageBoxes::show(QWidget *parent, const MessageBoxInfo &info)
{
    return show(parent, info, QString());
}

QMessageBox::StandardButton MessageBoxes::show(QWidget *parent, const MessageBoxInfo &info,
                                               const QString &details)
{
    g_shown.append(info);
    g_shownDetails.append(details);
    if (g_nextAnswer) {
        const auto answer = *g_nextAnswer;
        // Reset before returning, so the one-shot answer applies to exactly one box.
        g_nextAnswer.reset();
        return answer;
    }
    if (g_answerer)
        return g_answerer(info);
    if (g_fallback)
        return g_fallback(info);
    QMessageBox box(info.icon, info.caption, info.text, info.buttons, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    if (!details.isEmpty())
        box.setDetailedText(details);
    // For a box built from standard buttons, exec returns the pressed button's value, such as
    // QMessageBox::Yes.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
