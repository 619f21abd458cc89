/*
 * Routes every file-name question through one place: each request is recorded as the last one,
 * then answered by the set answerer or, without one, by QFileDialog.
 */
#include "widgets/filedialogs.h"

#include <QFileDialog>

namespace {
FileDialogs::Answerer g_answerer;
SaveFileRequest g_lastRequest;
} // namespace

void FileDialogs::setAnswerer(Answerer answerer)
{
    g_answerer = std::move(answerer);
}

const SaveFileRequest &FileDialogs::lastRequest()
{
    return g_lastRequest;
}

QString FileDialogs::saveFileName(QWidget *parent, const SaveFileRequest &request)
{
    g_lastRequest = request;
    if (g_answerer)
        return g_answerer(request);
    return QFileDialog::getSaveFileName(parent, request.caption, request.proposedPath,
                                        request.filter);
}

QString FileDialogs::openFileName(QWidget *parent, SaveFileRequest request)
{
    // The request is taken by value, so setting open leaves the caller's copy alone.
    request.open = true;
    g_lastRequest = request;
    if (g_answerer)
        return g_answerer(request);
    return QFileDialog::getOpenFileName(parent, request.caption, request.proposedPath,
                                        request.filter);
}
