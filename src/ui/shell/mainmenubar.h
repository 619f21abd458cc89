#pragma once

#include <QMenuBar>
#include <QStringList>

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;
class QSpinBox;

// The window's menu bar: "Datei" and "Mitarbeiter", and in its right corner the employee switch
// and the calculation year. It only shows and reports; the document session acts.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit MainMenuBar(int year, QWidget *parent = nullptr);

    QAction *a_Neu() const { return m_neu; }
    QAction *a_Oeffnen() const { return m_oeffnen; }
    QAction *a_Speichern() const { return m_speichern; }
    QAction *a_SpeichernUnter() const { return m_speichernUnter; }
    QAction *a_Beenden() const { return m_beenden; }
    QAction *a_MitarbeiterNeu() const { return m_mitarbeiterNeu; }
    QAction *a_MitarbeiterUmbenennen() const { return m_umbenennen; }
    QAction *a_MitarbeiterEntfernen() const { return m_entfernen; }
    QMenu *m_Zuletzt() const { return m_zuletzt; }
    QComboBox *cb_Mitarbeiter() const { return m_mitarbeiter; }
    QSpinBox *sb_Kalkulationsjahr() const { return m_jahr; }

    // "Drucken…" runs the window's print action (Ctrl+P stays the window's shortcut).
    void addPrintAction(QAction *print);

    // The employees in the switch and in the menu, the current one chosen; reports nothing.
    void showEmployees(const QStringList &names, int current);
    // The year shown; reports nothing.
    void showYear(int year);
    // The recent files, most recent first.
    void showRecentFiles(const QStringList &files);

Q_SIGNALS:
    // The user chose another employee, a recent file or another year.
    void employeeChosen(int index);
    void recentFileChosen(const QString &path);
    void yearChosen(int year);

private:
    QAction *m_neu;
    QAction *m_oeffnen;
    QAction *m_speichern;
    QAction *m_speichernUnter;
    QAction *m_beenden;
    QAction *m_mitarbeiterNeu;
    QAction *m_umbenennen;
    QAction *m_entfernen;
    QMenu *m_datei;
    QMenu *m_zuletzt;
    QMenu *m_mitarbeiterMenu;
    QList<QAction *> m_employeeActions;
    QActionGroup *m_employeeGroup = nullptr;
    QComboBox *m_mitarbeiter;
    QSpinBox *m_jahr;
};
