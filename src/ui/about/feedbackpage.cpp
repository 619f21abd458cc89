/*
 * Holds the feedback page, whose controls are made lazily. The constructor leaves only an empty
 * layout, and built() runs build() on the first show or the first accessor call. Program fields
 * given before that are kept in m_programFields and applied near the end of build. The send button
 * composes a FeedbackMail from the controls and the FeedbackContext. It sends the mail with the
 * MailClient through runWhileInputBlocked under a wait cursor, then reports the outcome in a
 * message box.
 */
#include "ui/about/feedbackpage.h"

#include "net/mailcomponents.h"
#include "widgets/blockingwait.h"
#include "widgets/errorreport.h"
#include "widgets/look.h"
#include "widgets/messageboxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// The frame has no parent until a layout takes it. Its fixed height sets the height of its band in
// the page's column.
QFrame *panel(const char *name, int height)
{
    auto *p = new QFrame;
    p->setObjectName(QString::fromLatin1(name));
    p->setFixedHeight(height);
    return p;
}

// The buddy link lets the label hand focus to its control.
QLabel *labelFor(const QString &text, QWidget *buddy)
{
    auto *l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
}

} // namespace

FeedbackPage::FeedbackPage(FeedbackContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("stp_Wunsch"));
    auto *outer = new QVBoxLayout(this);
    // Stays empty until build adds the single frame through this->layout().
    outer->setContentsMargins(0, 0, 0, 0);
}

FeedbackPage &FeedbackPage::built()
{
    // Idempotent: later calls return the existing controls.
    if (!isBuilt())
        build();
    return *this;
}

void FeedbackPage::showEvent(QShowEvent *event)
{
    // Built before the base handler runs, so the controls exist when the page becomes visible.
    built();
    QWidget::showEvent(event);
}

void FeedbackPage::build()
{
    // built apart and shown at once below: a control laid out into a visible page would only
    // be shown on the next turn of the event loop
    auto *vorschlaege = new QFrame;
    vorschlaege->setObjectName(QStringLiteral("p_Vorschlaege"));

    m_beschreibungLabel = new QLabel(QStringLiteral("Wunsch beschreiben"));
    m_beschreibungLabel->setObjectName(QStringLiteral("l_Beschreibung"));
    QFont bold = m_beschreibungLabel->font();
    bold.setBold(true);
    m_beschreibungLabel->setFont(bold);
    look::setTextColor(m_beschreibungLabel, look::navy);

    m_beschreibung = new QPlainTextEdit;
    m_beschreibung->setObjectName(QStringLiteral("m_Beschreibung"));
    // A fixed-width face, so the description lines up as it will in the mail body.
    m_beschreibung->setFont(QFont(QStringLiteral("Courier New"), 10));
    m_beschreibung->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_beschreibung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus instead of typing a tab character.
    m_beschreibung->setTabChangesFocus(true);
    m_beschreibungLabel->setBuddy(m_beschreibung);

    auto *layout = new QVBoxLayout(vorschlaege);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(0);
    layout->addWidget(buildProgramInfos());
    layout->addWidget(buildArt());
    layout->addWidget(buildModul());
    layout->addSpacing(2);
    layout->addWidget(m_beschreibungLabel);
    layout->addSpacing(2);
    // Stretch factor 1 gives the description every pixel the fixed-height bands leave.
    layout->addWidget(m_beschreibung, 1);
    layout->addWidget(buildVersenden());

    onEvent(m_wunsch, &QRadioButton::clicked, this, [this] { rb_WunschClick(); });
    onEvent(m_fehler, &QRadioButton::clicked, this, [this] { rb_FehlerClick(); });
    onEvent(m_bildschirmfoto, &QCheckBox::clicked, this, [this] { cb_BildschirmfotoClick(); });
    onEvent(m_versenden, &QPushButton::clicked, this, [this] { b_VersendenClick(); });

    if (m_programFields) {
        // isBuilt is already true here, because buildVersenden made m_versenden. The kept fields
        // are taken out with std::exchange, so they are applied once.
        const ProgramFields fields = *std::exchange(m_programFields, std::nullopt);
        setProgramFields(fields.name, fields.version, fields.modules);
    }
    this->layout()->addWidget(vorschlaege);
    if (isVisible()) {
        vorschlaege->show();
        // Applies the layout now, so the controls have their geometry at once.
        this->layout()->activate();
    }
}

void FeedbackPage::setProgramFields(const QString &name, const QString &version,
                                    const QStringList &modules)
{
    // Before the controls exist, the latest fields replace any kept earlier.
    if (!isBuilt()) {
        m_programFields = ProgramFields{name, version, modules};
        return;
    }
    m_programmname->setText(name);
    m_programmversion->setText(version);
    // Refilled on every call, and no entry is selected afterwards.
    m_modul->clear();
    m_modul->addItems(modules);
    m_modul->setCurrentIndex(-1);
}

QFrame *FeedbackPage::buildProgramInfos()
{
    QFrame *p = panel("p_Programminfos", 64);
    m_programmname = new QLineEdit;
    m_programmname->setObjectName(QStringLiteral("le_Programmname"));
    m_programmname->setReadOnly(true);
    m_programmversion = new QLineEdit;
    m_programmversion->setObjectName(QStringLiteral("le_Programmversion"));
    m_programmversion->setReadOnly(true);
    auto *grid = new QGridLayout(p);
    grid->setContentsMargins(4, 6, 4, 6);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(2);
    grid->addWidget(labelFor(QStringLiteral("Programmname"), m_programmname), 0, 0);
    grid->addWidget(m_programmname, 1, 0);
    grid->addWidget(labelFor(QStringLiteral("Programmversion"), m_programmversion), 0, 1);
    grid->addWidget(m_programmversion, 1, 1);
    return p;
}

QFrame *FeedbackPage::buildArt()
{
    QFrame *p = panel("p_Art", 24);
    m_wunsch = new QRadioButton(QStringLiteral("Wunsch"));
    m_wunsch->setObjectName(QStringLiteral("rb_Wunsch"));
    m_wunsch->setChecked(true);
    m_fehler = new QRadioButton(QStringLiteral("Fehler"));
    m_fehler->setObjectName(QStringLiteral("rb_Fehler"));
    m_bildschirmfoto = new QCheckBox(QStringLiteral("mit Bildschirmfoto der Anwendung"));
    m_bildschirmfoto->setObjectName(QStringLiteral("cb_Bildschirmfoto"));
    auto *row = new QHBoxLayout(p);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(16);
    row->addWidget(m_wunsch);
    row->addWidget(m_fehler);
    row->addSpacing(24);
    row->addWidget(m_bildschirmfoto);
    row->addStretch();
    return p;
}

QFrame *FeedbackPage::buildModul()
{
    QFrame *p = panel("p_Modul", 32);
    m_modul = new QComboBox;
    m_modul->setObjectName(QStringLiteral("cb_Modul"));
    m_modul->setEditable(true);
    // the typed text is the module as it stands: not added to the list, not completed
    m_modul->setInsertPolicy(QComboBox::NoInsert);
    m_modul->setCompleter(nullptr);
    m_modul->setMaxVisibleItems(20);
    // Starts with nothing chosen and no text, so the subject's module part is empty unless one is
    // picked or typed.
    m_modul->setCurrentIndex(-1);
    m_modul->setEditText(QString());
    m_eigeneMail = new QLineEdit;
    m_eigeneMail->setObjectName(QStringLiteral("le_eigene_mail"));
    auto *row = new QHBoxLayout(p);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(6);
    row->addWidget(labelFor(QStringLiteral("Modul"), m_modul));
    row->addWidget(m_modul, 1);
    row->addSpacing(16);
    row->addWidget(labelFor(QStringLiteral("Mail auch an mich"), m_eigeneMail));
    row->addWidget(m_eigeneMail, 1);
    return p;
}

QFrame *FeedbackPage::buildVersenden()
{
    QFrame *p = panel("p_Versenden", 25);
    m_versenden = new QPushButton(QStringLiteral("Versenden"));
    m_versenden->setObjectName(QStringLiteral("b_Versenden"));
    // Not made the default button when it takes focus, so Enter in a field does not send.
    m_versenden->setAutoDefault(false);
    m_versenden->setFixedSize(90, 23);
    auto *row = new QHBoxLayout(p);
    row->setContentsMargins(0, 1, 0, 1);
    row->addStretch();
    row->addWidget(m_versenden);
    row->addStretch();
    return p;
}

void FeedbackPage::setMailComponents(MailClient *client, MailMessage *message)
{
    m_client = client;
    m_message = message;
}

QString FeedbackPage::mailSubject()
{
    // Callable before the page was ever shown.
    built();
    // With "Fehler" checked, product "X", version label "V 1.0" and no module, the subject is
    // "Fehler: X - V 1.0 - ".
    const QString kind =
        m_fehler->isChecked() ? QStringLiteral("Fehler: ") : QStringLiteral("Wunsch: ");
    return kind + m_context.productName() + QStringLiteral(" - ") + m_context.versionLabel() +
           QStringLiteral(" - ") + m_modul->currentText();
}

void FeedbackPage::rb_WunschClick()
{
    if (m_wunsch->isChecked())
        m_beschreibungLabel->setText(QStringLiteral("Wunsch beschreiben"));
}

void FeedbackPage::rb_FehlerClick()
{
    if (m_fehler->isChecked())
        m_beschreibungLabel->setText(QStringLiteral("Fehler beschreiben"));
}

void FeedbackPage::cb_BildschirmfotoClick()
{
    // Only a newly ticked box with no screenshot folder yet asks the user. Unticking, or an
    // existing folder, returns at once.
    if (!m_bildschirmfoto->isChecked() || !m_context.screenshotPath().isEmpty())
        return;
    MessageBoxInfo question;
    question.icon = QMessageBox::Question;
    question.caption = QStringLiteral("Hínweis");
    question.text = QStringLiteral("Soll ein Foto der Anwendung gemacht werden?");
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    // Yes switches to the screenshot page, which is a page change, so the dialog's handler
    // restarts the video too. No unticks the box again.
    if (MessageBoxes::show(window(), question) == QMessageBox::Yes)
        m_context.showScreenshotPage();
    else
        m_bildschirmfoto->setChecked(false);
}

void FeedbackPage::composeMessage()
{
    m_message->clear();
    FeedbackMail &mail = m_message->mail();
    const QString support = m_client->settings().supportMailbox;
    mail.sender = support;
    // The sender is the support mailbox itself, and the own-address field goes in exactly as
    // typed.
    mail.recipients = FeedbackMailer::recipientList(support, m_eigeneMail->text());
    mail.subject = mailSubject();
    // toPlainText separates lines with \n, so each text line becomes one body line.
    mail.bodyLines = m_beschreibung->toPlainText().split(u'\n');
    if (m_bildschirmfoto->isChecked())
        mail.attachmentPath = m_context.screenshotPath();
}

void FeedbackPage::b_VersendenClick()
{
    // setMailComponents must come before the first send; otherwise a std::logic_error leaves this
    // handler.
    if (!m_client || !m_message)
        throw std::logic_error("Der Mail-Client ist nicht verfügbar");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every exit, the error return and exceptions included.
    auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });

    QString error;
    // libcurl's own words, for the box's details; shared with the worker that fills it
    const auto details = std::make_shared<QString>();
    try {
        composeMessage();
        const ComposedMail mail = m_message->compose();
        // The pointer and the composed mail are copied into the worker lambda, which never touches
        // the page or its controls.
        const MailClient *client = m_client;
        // An empty returned string counts as success below.
        error = runWhileInputBlocked(
            [client, mail, details] { return client->send(mail, details.get()); });
    } catch (const MailError &e) {
        error = e.text();
    }

    MessageBoxInfo box;
    box.buttons = QMessageBox::Ok;
    if (!error.isEmpty()) {
        // shown while the busy cursor is still on; the connection is already closed
        box.icon = QMessageBox::Critical;
        box.caption = QStringLiteral("Verbindungsfehler!");
        box.text = error;
        MessageBoxes::show(window(), box, *details);
        return;
    }
    // The cursor is restored before the success box, so that box shows the normal cursor.
    // Dismissing the guard first keeps the override from being popped twice.
    restoreCursor.dismiss();
    QApplication::restoreOverrideCursor();
    box.icon = QMessageBox::Information;
    box.caption = QStringLiteral("Hinweis");
    box.text = QStringLiteral("Mail wurde versendet.");
    MessageBoxes::show(window(), box);
}
