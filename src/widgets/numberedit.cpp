#include "widgets/numberedit.h"

#include "widgets/look.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QToolTip>
#include <QValidator>

namespace {

std::string utf8(const QString &s)
{
    return s.toStdString();
}

constexpr int kRefusalShownMs = 5000;
constexpr int kQuotedLength = 20;

// What a field may hold: digits, one comma and, in a money field, the grouping points of a
// shown amount.
bool allowedText(const QString &text, bool grouping)
{
    bool comma = false;
    for (QChar c : text) {
        if (c == u',') {
            if (comma)
                return false;
            comma = true;
        } else if (!(c >= u'0' && c <= u'9') && !(grouping && c == u'.')) {
            return false;
        }
    }
    return true;
}

// A number grouped the German way: "1.234" or "1.234.567,89".
bool germanGrouped(const QString &text)
{
    static const QRegularExpression grouped(QStringLiteral("^\\d{1,3}(\\.\\d{3})+(,\\d*)?$"));
    return grouped.match(text).hasMatch();
}

// Backstop for whatever reaches the text past the key and paste handling. A lone comma
// becomes "0," like a comma typed into an empty field.
class NumberValidator : public QValidator
{
public:
    NumberValidator(bool grouping, QObject *parent) : QValidator(parent), m_grouping(grouping) {}
    State validate(QString &input, int &pos) const override
    {
        if (input == QLatin1String(",")) {
            input = QStringLiteral("0,");
            pos = 2;
            return Acceptable;
        }
        return allowedText(input, m_grouping) ? Acceptable : Invalid;
    }

private:
    bool m_grouping;
};

} // namespace

NumberEdit::NumberEdit(const QString &name, int decimals, calc::FieldKind kind, Role role,
                       QWidget *parent)
    : QLineEdit(parent), m_decimals(decimals), m_kind(kind), m_role(role)
{
    setObjectName(name);
    // the initial text is set before anyone listens, so building fires no change
    setText(shown(QStringLiteral("0")));
    if (role == Role::Result) {
        setReadOnly(true);
        setBackground(look::silver);
    } else {
        setValidator(new NumberValidator(kind == calc::FieldKind::Money, this));
    }
    connect(this, &QLineEdit::textChanged, this, [this] { Q_EMIT changed(); });
}

QString NumberEdit::shown(const QString &text) const
{
    return QString::fromStdString(calc::shownText(utf8(text), m_decimals, m_kind));
}

void NumberEdit::setNumberText(const QString &text)
{
    const QString next = shown(text);
    if (next == this->text())
        return;
    // a value the user was about to type over stays selected when the program changes it
    const bool wholeSelected = hasFocus() && hasSelectedText() && selectedText() == this->text();
    setText(next);
    if (wholeSelected)
        selectAll();
}

void NumberEdit::setNumber(double value)
{
    setNumberText(QString::fromStdString(calc::numberText(value)));
}

double NumberEdit::lenient() const
{
    return calc::f_Zahl(utf8(text()));
}

double NumberEdit::strict() const
{
    return calc::strictReading(utf8(text()));
}

double NumberEdit::textOrZero() const
{
    return calc::textOrZero(utf8(text()));
}

void NumberEdit::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void NumberEdit::setBorderColor(const QColor &color)
{
    if (color == m_borderColor)
        return;
    m_borderColor = color;
    update();
}

QColor NumberEdit::background() const
{
    return palette().color(QPalette::Base);
}

void NumberEdit::setBackground(const QColor &color)
{
    m_background = color;
    QPalette p = palette();
    p.setColor(QPalette::Base, color.isValid() ? color : QPalette().color(QPalette::Base));
    setPalette(p);
}

void NumberEdit::setTextColor(const QColor &color)
{
    m_textColor = color;
    updateTextColor();
}

void NumberEdit::updateTextColor()
{
    QPalette p = palette();
    QColor c = m_hasFocus ? look::focusText : m_textColor;
    if (!c.isValid())
        c = QPalette().color(QPalette::Text);
    p.setColor(QPalette::Text, c);
    setPalette(p);
}

void NumberEdit::focusInEvent(QFocusEvent *event)
{
    const auto reason = event->reason();
    // back from another window or a popup: the field was never left, its selection stays
    const bool returning =
        m_hasFocus && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason);
    m_hasFocus = true;
    updateTextColor();
    QLineEdit::focusInEvent(event);
    // Entered by the keyboard or by the program, the first keystroke replaces the value; a
    // click places the cursor. QLineEdit itself selects on Tab only, not after setFocus().
    if (!returning && reason != Qt::MouseFocusReason)
        selectAll();
}

void NumberEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Another window or a popup taking the activation is no exit: the focus comes back here.
    const auto reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // A focus handed on inside another field's exit handler never arrived here: no exit.
    if (!m_hasFocus)
        return;
    m_hasFocus = false;
    updateTextColor();
    if (m_role == Role::Input && !isReadOnly())
        formatOnLeave();
    Q_EMIT exited();
}

void NumberEdit::enterAndLeave(const QString &text)
{
    setNumberText(text);
    if (m_role == Role::Input && !isReadOnly())
        formatOnLeave();
    Q_EMIT exited();
}

void NumberEdit::formatOnLeave()
{
    setNumberText(text().trimmed().isEmpty() ? QStringLiteral("0") : text());
    if (m_minimum == 0 && m_maximum == 0)
        return;
    if (lenient() < m_minimum)
        setNumber(m_minimum);
    if (lenient() > m_maximum)
        setNumber(m_maximum);
}

void NumberEdit::pasteNumber(const QString &pasted)
{
    if (isReadOnly())
        return;
    QString number = pasted.trimmed();
    if (number.isEmpty())
        return;
    const bool grouping = m_kind == calc::FieldKind::Money;
    if (!grouping && germanGrouped(number))
        number.remove(u'.');
    if (!allowedText(number, grouping)) {
        QString quoted = pasted.simplified();
        if (quoted.size() > kQuotedLength)
            quoted = quoted.left(kQuotedLength - 1) + QChar(0x2026);
        refusePaste(
            QStringLiteral("Nicht eingefügt: \u201E%1\u201C ist keine Zahl. Erlaubt sind %2.")
                .arg(quoted, grouping ? QStringLiteral("Ziffern, Tausenderpunkte und ein Komma")
                                      : QStringLiteral("Ziffern und ein Komma")));
        return;
    }
    QString next = text();
    if (hasSelectedText())
        next.replace(selectionStart(), selectedText().size(), number);
    else
        next.insert(cursorPosition(), number);
    if (!allowedText(next, grouping)) {
        refusePaste(
            QStringLiteral("Nicht eingefügt: Zusammen mit dem Feldinhalt ergäbe das keine Zahl."));
        return;
    }
    QToolTip::hideText();
    insert(number);
}

void NumberEdit::refusePaste(const QString &why)
{
    QToolTip::showText(mapToGlobal(QPoint(0, height())), why, this, QRect(), kRefusalShownMs);
}

void NumberEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // the menu's paste goes through the same rules as Ctrl+V; QLineEdit connects its menu by
    // the slots' names, so only the name form finds the one action wired to paste()
    for (QAction *action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this,
                    [this] { pasteNumber(QGuiApplication::clipboard()->text()); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void NumberEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // the middle button pastes the X11 selection
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteNumber(QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumberEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteNumber(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (!isReadOnly() && typed.size() == 1 && typed.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QChar c = typed.at(0);
        if (c == u'.' && (event->modifiers() & Qt::KeypadModifier))
            c = u','; // the keypad's decimal key
        if (c >= u'0' && c <= u'9') {
            QLineEdit::keyPressEvent(event);
            return;
        }
        if (c == u',') {
            QString rest = text();
            if (hasSelectedText())
                rest.remove(selectionStart(), selectedText().size());
            if (!rest.contains(u',')) {
                if (rest.isEmpty()) {
                    selectAll();
                    insert(QStringLiteral("0,"));
                } else {
                    insert(QStringLiteral(","));
                }
            }
        }
        event->accept(); // anything else (minus, letters, points) is refused
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!m_borderColor.isValid())
        return;
    QPainter painter(this);
    painter.setPen(QPen(m_borderColor, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
