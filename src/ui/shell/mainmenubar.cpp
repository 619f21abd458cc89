/*
 * Builds the main window's menu bar and keeps it in step with the document. The constructor
 * creates the "Datei" and "Mitarbeiter" menus and a corner row with the employee combo and the
 * year spin box. The show methods later refill the employee entries, the year and the recent-file
 * submenu. Choices the user makes leave as employeeChosen, yearChosen and recentFileChosen. The
 * show methods block or avoid those signals, so a refill from the session is never reported back
 * to it as a choice.
 */
#include "ui/shell/mainmenubar.h"

#include <QActionGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QtMath>
#include <algorithm>

namespace {

// The employee switch: a fixed width, twelve characters and an icon's room, so that a long name
// never pushes the window wider. The size is worked out here: the combo box's own policy for it
// builds the list's popup at once, which the start does not need.
class EmployeeCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;

    // Both hints return the same fixed size, so no layout grows or shrinks the switch to fit a
    // name.
    QSize sizeHint() const override { return fixedSize(); }
    QSize minimumSizeHint() const override { return fixedSize(); }

private:
    static constexpr int kCharacters = 12;

    // Room for twelve 'X' characters, the icon and 4 pixels is turned into the whole combo size by
    // the style, which adds frame and arrow. For example, a 7-pixel 'X' and a 16-pixel icon give
    // 12*7+16+4 = 104 pixels of content width. A font 13.2 pixels high gives max(14, 14)+2 = 16,
    // which the icon raises to 16+2 = 18.
    QSize fixedSize() const
    {
        const QFontMetrics metrics = fontMetrics();
        const QSize icon = iconSize();
        QSize contents(kCharacters * metrics.horizontalAdvance(u'X') + icon.width() + 4,
                       std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2);
        contents.setHeight(std::max(contents.height(), icon.height() + 2));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
    }
};

// Adds one named entry to a menu. A given shortcut fires anywhere in the window, not only while
// the menu is open.
QAction *action(QMenu *menu, const char *name, const QString &text, const char *themeIcon,
                const QKeySequence &shortcut = {})
{
    // the desktop theme's picture where it has one; the text alone where not
    QAction *a = menu->addAction(QIcon::fromTheme(QString::fromLatin1(themeIcon)), text);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    return a;
}

} // namespace

MainMenuBar::MainMenuBar(int year, QWidget *parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("mm_Hauptmenue"));
    m_datei = addMenu(QStringLiteral("&Datei"));
    m_datei->setObjectName(QStringLiteral("m_Datei"));
    m_neu = action(m_datei, "a_Neu", QStringLiteral("&Neu"), "document-new", QKeySequence::New);
    m_oeffnen = action(m_datei, "a_Oeffnen", QStringLiteral("Ö&ffnen…"), "document-open",
                       QKeySequence::Open);
    m_zuletzt = m_datei->addMenu(QIcon::fromTheme(QStringLiteral("document-open-recent")),
                                 QStringLiteral("&Zuletzt geöffnet"));
    m_zuletzt->setObjectName(QStringLiteral("m_Zuletzt"));
    m_datei->addSeparator();
    m_speichern = action(m_datei, "a_Speichern", QStringLiteral("&Speichern"), "document-save",
                         QKeySequence(Qt::CTRL | Qt::Key_S));
    m_speichernUnter = action(m_datei, "a_SpeichernUnter", QStringLiteral("Speichern &unter…"),
                              "document-save-as", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_datei->addSeparator();
    m_beenden = action(m_datei, "a_Beenden", QStringLiteral("&Beenden"), "application-exit",
                       QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Starts with no files, so the recent-files submenu is disabled until the session supplies
    // some.
    showRecentFiles({});

    m_mitarbeiterMenu = addMenu(QStringLiteral("&Mitarbeiter"));
    m_mitarbeiterMenu->setObjectName(QStringLiteral("m_Mitarbeiter"));
    m_mitarbeiterNeu = action(m_mitarbeiterMenu, "a_MitarbeiterNeu",
                              QStringLiteral("&Neuer Mitarbeiter…"), "list-add");
    m_umbenennen = action(m_mitarbeiterMenu, "a_MitarbeiterUmbenennen",
                          QStringLiteral("&Umbenennen…"), "edit-rename");
    m_entfernen = action(m_mitarbeiterMenu, "a_MitarbeiterEntfernen", QStringLiteral("&Entfernen"),
                         "list-remove");
    m_mitarbeiterMenu->addSeparator(); // the employees follow

    auto *corner = new QWidget(this);
    auto *row = new QHBoxLayout(corner);
    row->setContentsMargins(4, 1, 2, 1);
    row->setSpacing(4);
    m_mitarbeiter = new EmployeeCombo(corner);
    m_mitarbeiter->setObjectName(QStringLiteral("cb_Mitarbeiter"));
    m_mitarbeiter->setToolTip(QStringLiteral("Mitarbeiter"));
    m_mitarbeiter->setAccessibleName(QStringLiteral("Mitarbeiter"));
    m_jahr = new QSpinBox(corner);
    m_jahr->setObjectName(QStringLiteral("sb_Kalkulationsjahr"));
    m_jahr->setToolTip(QStringLiteral("Kalkulationsjahr"));
    m_jahr->setAccessibleName(QStringLiteral("Kalkulationsjahr"));
    // The spin box clamps the constructor's year into 2000 to 2099.
    m_jahr->setRange(2000, 2099);
    m_jahr->setValue(year);
    // the year is no amount: "2.027" would be wrong
    m_jahr->setGroupSeparatorShown(false);
    row->addWidget(m_mitarbeiter);
    row->addWidget(m_jahr);
    setCornerWidget(corner, Qt::TopRightCorner);

    // activated comes only from a user's choice in the list, not from setCurrentIndex. The spin
    // box's valueChanged fires on any change, which is why showYear blocks it.
    connect(m_mitarbeiter, &QComboBox::activated, this, &MainMenuBar::employeeChosen);
    connect(m_jahr, &QSpinBox::valueChanged, this, &MainMenuBar::yearChosen);
}

// The menu entry is a separate action that forwards to the window's print action. It copies the
// enabled state and follows every later change, and triggering it triggers the original. It sits
// above "Beenden", with a separator between them.
void MainMenuBar::addPrintAction(QAction *print)
{
    auto *drucken = new QAction(QIcon::fromTheme(QStringLiteral("document-print")),
                                QStringLiteral("&Drucken…"), m_datei);
    drucken->setObjectName(QStringLiteral("a_DateiDrucken"));
    // shown beside the entry; the key itself belongs to the window's print action
    drucken->setShortcut(print->shortcut());
    // With the widget context the copied key is not registered again at window level, where two
    // actions on Ctrl+P would make the key ambiguous.
    drucken->setShortcutContext(Qt::WidgetShortcut);
    drucken->setEnabled(print->isEnabled());
    connect(print, &QAction::enabledChanged, drucken, &QAction::setEnabled);
    connect(drucken, &QAction::triggered, print, &QAction::trigger);
    m_datei->insertAction(m_beenden, drucken);
    m_datei->insertSeparator(m_beenden);
}

void MainMenuBar::showEmployees(const QStringList &names, int current)
{
    {
        // The combo stays silent while it is cleared and refilled, so its passing index changes
        // reach no listener.
        const QSignalBlocker blocker(m_mitarbeiter);
        m_mitarbeiter->clear();
        m_mitarbeiter->addItems(names);
        m_mitarbeiter->setCurrentIndex(current);
    }
    // Deleting the old actions takes them out of the menu. The rebuilt group makes the new entries
    // exclusive, so checking one unchecks the rest.
    qDeleteAll(m_employeeActions);
    m_employeeActions.clear();
    delete m_employeeGroup;
    m_employeeGroup = new QActionGroup(m_mitarbeiterMenu);
    for (int i = 0; i < names.size(); ++i) {
        // a name is shown as it is: a "&" in it is no mnemonic
        QString text = names.at(i);
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *a = m_mitarbeiterMenu->addAction(text);
        a->setCheckable(true);
        a->setChecked(i == current);
        a->setActionGroup(m_employeeGroup);
        // Each entry reports its position in names, the same index the combo holds.
        connect(a, &QAction::triggered, this, [this, i] { Q_EMIT employeeChosen(i); });
        m_employeeActions << a;
    }
    // With a single name the entry is disabled, so the last employee cannot be removed.
    m_entfernen->setEnabled(names.size() > 1);
}

void MainMenuBar::showYear(int year)
{
    const QSignalBlocker blocker(m_jahr);
    m_jahr->setValue(year);
}

void MainMenuBar::showRecentFiles(const QStringList &files)
{
    // clear deletes the actions the menu created, together with their connections.
    m_zuletzt->clear();
    for (const QString &file : files) {
        // The entry shows only the file name, with "&" doubled as for employees. For example
        // "Kalk/A&B.tvl" shows as "A&B.tvl". The full path goes into the tips, the data and the
        // signal.
        QString text = QFileInfo(file).fileName();
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *a = m_zuletzt->addAction(text);
        a->setToolTip(file);
        a->setStatusTip(file);
        a->setData(file);
        connect(a, &QAction::triggered, this, [this, file] { Q_EMIT recentFileChosen(file); });
    }
    m_zuletzt->setEnabled(!files.isEmpty());
}
