/*
 * Builds the "Update" frame on demand: the constructor only names the widget, and build() makes
 * the controls on the first show or on the first call that needs them, with a null m_top marking
 * "not yet built". The frame has a fixed-height top strip (button, progress bar, two read-only
 * version edits with captions to their left) above a tab widget holding the info text. clearInfo()
 * and appendInfoLines() fill Update Info as plain paragraphs, with m_hasParagraph recording
 * whether the next lines must open a new block. The button runs the wizard with the component from
 * setUpdateComponent() and empties the info afterwards.
 */
#include "ui/update/update_fr.h"

#include "core/showntext.h"
#include "ui/update/updatewizard.h"
#include "widgets/accessibility.h"
#include "widgets/errorreport.h"
#include "widgets/look.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// Height of the top strip: the version edits sit at y 35 and are kEditHeight tall, so they end at
// 56, inside these 58 pixels.
constexpr int kTopHeight = 58;
constexpr int kEditHeight = 21;
} // namespace

Tfr_update::Tfr_update(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fr_update1"));
}

// m_top is the first control build() makes, so a non-null m_top means everything is there; the
// const_cast lets the const getters build on first use.
void Tfr_update::ensureBuilt() const
{
    if (!m_top)
        const_cast<Tfr_update *>(this)->build();
}

void Tfr_update::showEvent(QShowEvent *event)
{
    ensureBuilt();
    QWidget::showEvent(event);
}

void Tfr_update::build()
{

    // Made first because labelledEdit() parents the edits and their captions to m_top.
    m_top = new QWidget(this);
    m_top->setObjectName(QStringLiteral("p_UD_open"));
    m_top->setFixedHeight(kTopHeight);

    m_button = new QPushButton(QStringLiteral("Update"), m_top);
    m_button->setObjectName(QStringLiteral("b_Neue_Version"));
    m_button->setGeometry(10, 10, 82, 25);
    onEvent(m_button, &QPushButton::clicked, this, [this] { b_Neue_VersionClick(); });

    m_progress = new QProgressBar(m_top);
    m_progress->setObjectName(QStringLiteral("pb_Update"));
    m_progress->setGeometry(98, 13, 249, 16);
    m_progress->setMinimum(0);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);

    // Each edit is 99 wide: the server edit spans 98 to 197, leaving room for the local edit's
    // caption, which ends 3 pixels before x 248.
    m_server = labelledEdit(QStringLiteral("le_neue_Versionsnummer"), QStringLiteral("Server"), 98);
    m_local = labelledEdit(QStringLiteral("le_Lokalversion"), QStringLiteral("Lokale"), 248);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pc_Update"));
    // Made without a parent; addTab() takes it into the tab widget.
    m_infoPage = new QWidget;
    m_infoPage->setObjectName(QStringLiteral("ts_UpdateInfo"));
    m_info = new QTextEdit(m_infoPage);
    m_info->setObjectName(QStringLiteral("re_UpdateInfo"));
    accessibility::nameField(m_info, QStringLiteral("Update-Informationen"));
    m_info->setFont(QFont(QStringLiteral("Tahoma"), 8));
    m_info->setAcceptRichText(false);
    auto *infoLayout = new QVBoxLayout(m_infoPage);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    infoLayout->addWidget(m_info);
    m_pages->addTab(m_infoPage, QStringLiteral("Update Info"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_top);
    layout->addWidget(m_pages, 1);
    // made while shown: laid out and shown now, not on the next turn of the event loop
    if (isVisible()) {
        m_top->show();
        m_pages->show();
        layout->activate();
    }
}

// The caption is moved 3 pixels left of the edit and centred on its height: a caption 15 high
// lands at y 35 + (21 − 15) / 2 = 38.
QLineEdit *Tfr_update::labelledEdit(const QString &name, const QString &label, int x)
{
    auto *edit = new QLineEdit(m_top);
    edit->setObjectName(name);
    edit->setGeometry(x, 35, 99, kEditHeight);
    edit->setReadOnly(true);
    // Tabbing skips these read-only fields, but a click can still focus them to select and copy.
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, look::silver);
    edit->setPalette(p);
    auto *caption = new QLabel(label, m_top);
    caption->setObjectName(name + QStringLiteral("_EditLabel"));
    caption->setBuddy(edit);
    caption->adjustSize();
    caption->move(x - 3 - caption->width(), 35 + (kEditHeight - caption->height()) / 2);
    return edit;
}

void Tfr_update::clearInfo()
{
    ensureBuilt();
    m_info->clear();
    // With the flag cleared, the next append goes into the empty document's first block instead of
    // opening a second one.
    m_hasParagraph = false;
}

void Tfr_update::appendInfo(const QString &line)
{
    appendInfoLines(QStringList{line});
}

void Tfr_update::appendInfoLines(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    ensureBuilt();
    QTextCursor cursor(m_info->document());
    cursor.movePosition(QTextCursor::End);
    // A new block only when something already stands. The flag also counts an empty line: after
    // appendInfo("") the document is still empty, yet the next line opens a second paragraph, so
    // the blank line is kept.
    if (m_hasParagraph || !m_info->document()->isEmpty())
        cursor.insertBlock();
    // one insertion: a new paragraph at each line break
    cursor.insertText(ShownText::lines(lines, kMaxInfoLines).join(u'\n'));
    m_hasParagraph = true;
}

void Tfr_update::setUpdateComponent(std::shared_ptr<TWebUpdate> component, const QString &reportUrl)
{
    m_component = std::move(component);
    m_reportUrl = reportUrl;
}

// Returns without a component: the wizard needs its settings.
void Tfr_update::b_Neue_VersionClick()
{
    if (!m_component)
        return;
    {
        TWUWIZ wizard(*m_component, m_reportUrl, window());
        wizard.exec();
    }
    clearInfo();
}
