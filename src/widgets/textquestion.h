#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// A question for one line of text (a name). Goes through here so that tests can answer it in
// advance instead of blocking in a modal dialog.
struct TextRequest
{
    QString caption;
    QString label;
    QString proposal; // the text offered, selected
};

class TextQuestion
{
public:
    // The answer, or nothing when the user cancels.
    using Answerer = std::function<std::optional<QString>(const TextRequest &)>;

    // Answers every later question without a dialog (empty: the real dialog).
    static void setAnswerer(Answerer answerer);
    static std::optional<QString> ask(QWidget *parent, const TextRequest &request);
};
