#include "ui/about/programinfopage.h"

#include "widgets/accessibility.h"
#include "widgets/look.h"
#include "widgets/programicon.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Makes a bold Tahoma label in the look's navy text colour. It sets the object name that other
// code finds it by. The label has no parent until a layout adopts it.
QLabel *navyLabel(const QString &name, const QString &text, int pointSize)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    QFont f(QStringLiteral("Tahoma"), pointSize);
    f.setBold(true);
    label->setFont(f);
    look::setTextColor(label, look::navy);
    return label;
}

} // namespace

ProgramInfoPage::ProgramInfoPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("stp_Programm"));
}

void ProgramInfoPage::ensureBuilt() const
{
    // build assigns m_icon, so a non-null icon means the controls exist and build runs only once.
    // The const_cast lets const accessors build on first use.
    if (!m_icon)
        const_cast<ProgramInfoPage *>(this)->build();
}

void ProgramInfoPage::showEvent(QShowEvent *event)
{
    // Building before the base handler runs means the first paint already finds the controls in
    // place.
    ensureBuilt();
    QWidget::showEvent(event);
}

void ProgramInfoPage::build()
{

    // lowered outside, raised inside
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("p_Programminfo"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *inner = new QFrame;
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);

    m_icon = new QLabel;
    m_icon->setObjectName(QStringLiteral("ProgramIcon"));
    m_icon->setFixedSize(65, 57);
    m_icon->setScaledContents(true);
    // the 48 × 48 program icon, stretched to the box
    m_icon->setPixmap(programIcon().pixmap(48, 48));

    m_productName = navyLabel(QStringLiteral("l_ProductName"), QStringLiteral("Tarvolo"), 12);
    // The label starts as a bare prefix. setText in setInfo replaces it whole, so the prefix
    // survives only if info.version carries it.
    m_version = navyLabel(QStringLiteral("l_Version"), QStringLiteral("Version: "), 8);
    m_copyright = navyLabel(QStringLiteral("Copyright"),
                            QStringLiteral("Copyright © Pelvar. Alle Rechte vorbehalten."), 8);
    m_comments = navyLabel(QStringLiteral("Comments"), QStringLiteral("Programmbeschreibung"), 8);

    m_kommentar = new QTextBrowser;
    m_kommentar->setObjectName(QStringLiteral("re_Kommentar"));
    accessibility::nameField(m_kommentar, QStringLiteral("Programmbeschreibung"));
    m_kommentar->setReadOnly(true);
    m_kommentar->setFixedSize(657, 233);
    m_kommentar->setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Only the Base role changes, so the text area is drawn light grey while the rest of the
    // palette stays the widget's own.
    QPalette p = m_kommentar->palette();
    p.setColor(QPalette::Base, QColor(240, 240, 240));
    m_kommentar->setPalette(p);

    auto *head = new QGridLayout;
    head->setContentsMargins(0, 0, 0, 0);
    head->setHorizontalSpacing(12);
    head->setVerticalSpacing(2);
    // The icon spans rows 0 to 2 of column 0, so the three labels stack beside it. Column 1's
    // stretch gives them all spare width.
    head->addWidget(m_icon, 0, 0, 3, 1, Qt::AlignTop | Qt::AlignLeft);
    head->addWidget(m_productName, 0, 1);
    head->addWidget(m_version, 1, 1);
    head->addWidget(m_copyright, 2, 1);
    head->setColumnStretch(1, 1);

    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->setSpacing(2);
    innerLayout->addLayout(head);
    // The stretch pushes the comment label and browser to the bottom of the inner frame and leaves
    // any extra height above them.
    innerLayout->addStretch();
    innerLayout->addWidget(m_comments);
    innerLayout->addWidget(m_kommentar, 0, Qt::AlignLeft | Qt::AlignBottom);

    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    panelLayout->addWidget(inner);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    // made while shown: laid out and shown now, not on the next turn of the event loop
    if (isVisible()) {
        panel->show();
        layout->activate();
    }
}

void ProgramInfoPage::setInfo(const ProgramInfo &info)
{
    // The dialog may fill the page before it is ever shown, so the labels must be made first.
    ensureBuilt();
    m_version->setText(info.version);
    m_productName->setText(info.programName);
    // in place of what the view held, so it shows the description once however often it comes
    m_kommentar->setPlainText(info.description);
}
