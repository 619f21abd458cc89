#pragma once

#include <QString>
#include <functional>

class QWidget;

// What the program asks when it wants a file name to save under or to open.
struct SaveFileRequest
{
    QString caption;
    QString proposedPath; // folder and name offered to the user
    QString filter;       // e.g. "PDF-Dateien (*.pdf)"
    bool open = false;    // a file to open, which must exist
};

// Every "save as" and "open" question of the program goes through here, so tests can give the file
// name in advance instead of blocking in the platform's file dialog.
class FileDialogs
{
public:
    // Returns the chosen path, or an empty text when the user cancels.
    using Answerer = std::function<QString(const SaveFileRequest &)>;

    // Answers every later question without a dialog (empty: the real dialog).
    static void setAnswerer(Answerer answerer);
    // The last question asked, answered or not.
    static const SaveFileRequest &lastRequest();

    static QString saveFileName(QWidget *parent, const SaveFileRequest &request);
    static QString openFileName(QWidget *parent, SaveFileRequest request);
};
