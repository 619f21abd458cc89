#pragma once

#include <QString>
#include <QStringList>

// The documents opened or saved last, most recent first, at most eight, kept as a small JSON file
// in the XDG config folder. Besides the recovery copy it is the only thing Tarvolo keeps outside
// a document.
class RecentFiles
{
public:
    static constexpr int kMaximum = 8;

    // $XDG_CONFIG_HOME/tarvolo/zuletzt.json (~/.config when that is not set).
    static QString defaultFile();

    explicit RecentFiles(const QString &file = defaultFile());

    // The list as kept, without files that no longer exist.
    QStringList files() const;

    // Puts a document first (its absolute path); returns false when the list cannot be kept, a
    // fault the user need not hear of, since the document itself was saved or opened.
    bool add(const QString &path);
    bool remove(const QString &path);

private:
    QStringList stored() const;
    bool store(const QStringList &files) const;

    QString m_file;
};
